// Method hooking and method adding, as libraries written against the platform use them.
#pragma once

#include <concepts>

#include "platform/objc/class.h"
#include "platform/objc/message.h"
#include "platform/objc/runtime.h"

namespace objc {

// Replaces `cls`'s implementation of `selector` with `hook` and stores the one in force before in
// `*slot`. A hook on a method the class inherits becomes the class's own override, so the
// superclass and its other subclasses are untouched, while subclasses that do not override it see
// the hook. A null class (the host lacks it) does nothing and leaves the slot alone. The hook's
// signature must be the method's.
void MSHookMessageEx(Class* cls, SEL selector, IMP hook, const Signature* signature, IMP* slot);

template <Implementation F, std::same_as<SEL> S>
void MSHookMessageEx(Class* cls, S selector, F hook, F* slot) {
  MSHookMessageEx(cls, selector, reinterpret_cast<IMP>(hook), FunctionSignature<F>::get(),
                  reinterpret_cast<IMP*>(slot));
}

// Hooks a declared message; the hook and its slot have the message's implementation type.
template <MessageType M, Implementation F>
requires Implements<F, M>
void MSHookMessageEx(Class* cls, M message, F hook, F* slot) {
  MSHookMessageEx(cls, message.sel(), hook, slot);
}

// Adds a method unless the class already has its own of that name (then the class's stays and the
// answer is false). `types` is the runtime type encoding; it must describe `imp`.
bool class_addMethod(Class* cls, SEL selector, IMP imp, const Signature* signature, const char* types);

template <Implementation F, std::same_as<SEL> S>
bool class_addMethod(Class* cls, S selector, F imp, const char* types) {
  return class_addMethod(cls, selector, reinterpret_cast<IMP>(imp), FunctionSignature<F>::get(), types);
}

template <MessageType M, Implementation F>
requires Implements<F, M>
bool class_addMethod(Class* cls, M message, F imp, const char* types) {
  return class_addMethod(cls, message.sel(), imp, types);
}

// Classes made at run time (`objc_allocateClassPair(SBCloseBoxView, "VLUQuickEditBoxView", 0)`).
Class* objc_allocateClassPair(Class* superclass, const char* name, unsigned long extraBytes);
void objc_registerClassPair(Class* cls);

}  // namespace objc
