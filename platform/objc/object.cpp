/*
 * Manages what an object carries beyond its count and class: the box its weak references share,
 * and its associated values. Both sit in a side table that sideTable makes on first use. The
 * destructor clears the box before it lets the values go, so weak references already read null
 * while those values are released.
 */
#include "platform/objc/object.h"

#include <vector>

#include "platform/objc/associated.h"

namespace objc {

struct Association {
  const void* key;
  objc_AssociationPolicy policy;
  Ref<Object> strong;
  Weak<Object> weak;
};

struct ObjectSideTable {
  WeakBox* weakBox = nullptr;
  std::vector<Association> associations;
};

ObjectSideTable& sideTable(Object* object) {
  if (!object->side_) object->side_ = std::make_unique<ObjectSideTable>();
  return *object->side_;
}

Object::Object() = default;

Object::~Object() {
  if (!side_) return;
  // The object gives up its own share of the box. With two weak references the count goes from 3
  // to 2, and the last of them to go deletes the box.
  if (WeakBox* box = side_->weakBox) {
    box->target = nullptr;
    weakBoxRelease(box);
  }
  // Associated values are released after the weak box is cleared, as the platform does.
  auto associations = std::move(side_->associations);
  side_.reset();
}

WeakBox* weakBoxFor(Object* object) {
  ObjectSideTable& side = sideTable(object);
  if (!side.weakBox) side.weakBox = new WeakBox{object, 1};
  return side.weakBox;
}

void weakBoxRelease(WeakBox* box) {
  if (--box->count == 0) delete box;
}

void objc_setAssociatedObject(Object* object, const void* key, Object* value, objc_AssociationPolicy policy) {
  if (!object) return;
  auto& associations = sideTable(object).associations;
  // Releasing the old value may run a destructor that comes back to this object's associations, so
  // it waits until the function returns.
  Ref<Object> keepOldAlive;  // released after the table is consistent again
  for (auto it = associations.begin(); it != associations.end(); ++it) {
    if (it->key != key) continue;
    keepOldAlive = std::move(it->strong);
    associations.erase(it);
    break;
  }
  if (!value) return;
  Association association{key, policy, nullptr, nullptr};
  if (policy == OBJC_ASSOCIATION_ASSIGN)
    association.weak = value;
  else
    association.strong = value;
  associations.push_back(std::move(association));
}

Ref<Object> objc_getAssociatedObject(Object* object, const void* key) {
  if (!object) return nullptr;
  for (const Association& association : sideTable(object).associations) {
    if (association.key != key) continue;
    return association.policy == OBJC_ASSOCIATION_ASSIGN ? association.weak.lock() : association.strong;
  }
  return nullptr;
}

}  // namespace objc
