#include "platform/objc/ivars.h"

#include "platform/objc/runtime.h"

namespace objc {

Ivar class_getInstanceVariable(Class* cls, const char* name) {
  return cls && name ? cls->ivarNamed(name) : nullptr;
}

namespace {
// An ivar handle applies only to instances of a class that has that ivar.
void checkOwner(Object* object, Ivar ivar) {
  if (object->isa()->ivarNamed(ivar->name) != ivar)
    runtimeFailure("ivar " + ivar->name + " does not belong to class " + object->isa()->name());
}
}  // namespace

Ref<Object> object_getIvar(Object* object, Ivar ivar) {
  if (!object || !ivar) return nullptr;
  checkOwner(object, ivar);
  return ivar->get(object);
}

void object_setIvar(Object* object, Ivar ivar, Object* value) {
  if (!object || !ivar) return;
  checkOwner(object, ivar);
  ivar->set(object, value);
}

}  // namespace objc
