// Associated objects: values hung on an object under a private key, kept by the key's policy.
#pragma once

#include "platform/objc/object.h"

namespace objc {

enum objc_AssociationPolicy {
  OBJC_ASSOCIATION_ASSIGN = 0,
  OBJC_ASSOCIATION_RETAIN_NONATOMIC = 1,
  OBJC_ASSOCIATION_COPY_NONATOMIC = 3,
  OBJC_ASSOCIATION_RETAIN = 01401,
  OBJC_ASSOCIATION_COPY = 01403,
};

// Setting null removes the association. ASSIGN keeps a weak reference (reads null once the value
// is gone); the retaining policies own the value until it is replaced or the object goes away.
// Copy policies retain here: the values this system associates are not copied by the platform.
void objc_setAssociatedObject(Object* object, const void* key, Object* value, objc_AssociationPolicy policy);
Ref<Object> objc_getAssociatedObject(Object* object, const void* key);

}  // namespace objc
