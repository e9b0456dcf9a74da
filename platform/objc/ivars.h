// Instance variables by name. An ivar is reached through typed accessors kept in its class's
// table; the "offset" the platform hands out is a handle on that accessor, never a byte count.
#pragma once

#include "platform/objc/class.h"

namespace objc {

// The ivar of that name in the class or its superclasses; null when there is none.
Ivar class_getInstanceVariable(Class* cls, const char* name);

struct IvarOffset {
  Ivar ivar = nullptr;
};
inline IvarOffset ivar_getOffset(Ivar ivar) {
  return {ivar};
}

// The value of the ivar in `object`; null for a null object or ivar (never read through).
Ref<Object> object_getIvar(Object* object, Ivar ivar);
void object_setIvar(Object* object, Ivar ivar, Object* value);
inline Ref<Object> object_getIvar(Object* object, IvarOffset offset) {
  return object_getIvar(object, offset.ivar);
}
inline void object_setIvar(Object* object, IvarOffset offset, Object* value) {
  object_setIvar(object, offset.ivar, value);
}

}  // namespace objc
