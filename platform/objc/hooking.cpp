/*
 * Changes class method tables at run time, and hands class creation to the superclass's runtime.
 * Hooking and adding both check the signature or encoding first and end the process on a mismatch.
 * Hooking goes through lookup, so it also finds inherited methods, while adding looks only at the
 * class's own table.
 */
#include "platform/objc/hooking.h"

#include <cstring>

namespace objc {

void MSHookMessageEx(Class* cls, SEL selector, IMP hook, const Signature* signature, IMP* slot) {
  if (!cls) return;
  const Method* current = cls->lookup(selector);
  if (!current)
    runtimeFailure(std::string("MSHookMessageEx: ") + cls->name() + " has no method " +
                   sel_getName(selector));
  if (current->signature != signature)
    runtimeFailure(std::string("MSHookMessageEx: -[") + cls->name() + " " + sel_getName(selector) +
                   "] has signature " + current->signature->encoding + ", hook has " + signature->encoding);
  const IMP previous = current->imp;
  if (slot) *slot = previous;  // filled before the hook can be called
  if (Method* own = cls->ownMethod(selector)) {
    own->imp = hook;
    // The Method keeps its address, so class caches see the hook at once; send sites hold a copy
    // of the old implementation.
    emptySendSites();
  } else {
    cls->putMethod(selector, hook, signature);
  }
}

bool class_addMethod(Class* cls, SEL selector, IMP imp, const Signature* signature, const char* types) {
  if (!cls) return false;
  if (!types || signature->encoding != types)
    runtimeFailure(std::string("class_addMethod: -[") + cls->name() + " " + sel_getName(selector) +
                   "] types \"" + (types ? types : "") + "\" do not describe an implementation of " +
                   signature->encoding);
  // Tested after the encoding, so a wrong encoding fails even where the class's own method would
  // have stayed.
  if (cls->ownMethod(selector)) return false;
  cls->putMethod(selector, imp, signature);
  return true;
}

Class* objc_allocateClassPair(Class* superclass, const char* name, unsigned long) {
  if (!superclass || !name) return nullptr;
  return superclass->runtime()->allocateClassPair(superclass, name);
}

void objc_registerClassPair(Class* cls) {
  if (cls) cls->runtime()->registerClassPair(cls);
}

}  // namespace objc
