// The root of every runtime object: a reference count, the object's class, and a side table for
// weak references and associated objects, made only when first needed.
#pragma once

#include <memory>

#include "platform/objc/ref.h"
#include "platform/objc/signature.h"

namespace objc {

class Class;
struct ObjectSideTable;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The object's runtime class (for a class object: its metaclass).
  Class* isa() const { return isa_; }
  long retainCount() const { return refs_; }

 private:
  friend class Class;
  friend class Runtime;
  friend void objectRetain(Object*);
  friend void objectRelease(Object*);
  friend WeakBox* weakBoxFor(Object*);
  friend ObjectSideTable& sideTable(Object*);

  Class* isa_ = nullptr;  // classes belong to their process's runtime, which outlives its objects
  long refs_ = 1;
  std::unique_ptr<ObjectSideTable> side_;
};

inline void objectRetain(Object* object) {
  ++object->refs_;
}
inline void objectRelease(Object* object) {
  if (--object->refs_ == 0) delete object;
}

// Wraps a freshly constructed object (count 1) without taking another reference.
template <class T>
Ref<T> adopt(T* object) {
  return Ref<T>::adopt(object);
}

}  // namespace objc
