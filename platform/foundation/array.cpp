/*
 * Implements the immutable array and its mutable variant over one vector of references. Lookups
 * and comparison work on that vector, and the single-element edits validate their arguments before
 * changing it. Each edit that goes through also advances mutations_.
 */
#include "platform/foundation/array.h"

namespace foundation {

Ref<NSArray> NSArray::make(std::vector<Ref<Object>> objects) {
  Ref<NSArray> array = objc::alloc<NSArray>();
  array->items_ = std::move(objects);
  return array;
}

Object* NSArray::objectAtIndex(NSUInteger index) const {
  if (index >= items_.size())
    objc::runtimeFailure("-[" + isa()->name() + " objectAtIndex:]: index " + std::to_string(index) +
                         " beyond bounds [0 .. " + std::to_string(static_cast<long>(items_.size()) - 1) +
                         "]");
  return items_[index].get();
}

NSUInteger NSArray::indexOfObject(const Object* object) const {
  for (NSUInteger i = 0; i < items_.size(); ++i)
    if (foundation::isEqual(items_[i].get(), object)) return i;
  return NSNotFound;
}

NSUInteger NSArray::indexOfObjectIdenticalTo(const Object* object) const {
  for (NSUInteger i = 0; i < items_.size(); ++i)
    if (items_[i].get() == object) return i;
  return NSNotFound;
}

Ref<NSArray> NSArray::copy() const {
  // The copy has its own vector but shares the elements, so later edits to a mutable source don't
  // reach it, while changes to an element show in both.
  return NSArray::make(items_);
}
Ref<NSMutableArray> NSArray::mutableCopy() const {
  return NSMutableArray::make(items_);
}

bool NSArray::isEqual(const Object* other) const {
  auto* array = dynamic_cast<const NSArray*>(other);
  // The sizes must agree before the loop, which indexes both vectors with one counter. Order
  // matters: the same elements arranged differently are unequal.
  if (!array || array->items_.size() != items_.size()) return false;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!foundation::isEqual(items_[i].get(), array->items_[i].get())) return false;
  return true;
}

std::string NSArray::describe() const {
  std::string text = "(";
  for (std::size_t i = 0; i < items_.size(); ++i)
    text += (i ? ", " : "") + foundation::describe(items_[i].get());
  return text + ")";
}

Ref<NSMutableArray> NSMutableArray::make(std::vector<Ref<Object>> objects) {
  Ref<NSMutableArray> array = objc::alloc<NSMutableArray>();
  array->items_ = std::move(objects);
  return array;
}

void NSMutableArray::addObject(Object* object) {
  if (!object) objc::runtimeFailure("-[NSMutableArray addObject:]: object cannot be nil");
  items_.emplace_back(object);
  ++mutations_;
}

void NSMutableArray::insertObject(Object* object, NSUInteger index) {
  if (!object) objc::runtimeFailure("-[NSMutableArray insertObject:atIndex:]: object cannot be nil");
  // An index equal to the size is allowed and appends: an array of 3 accepts 0 to 3.
  if (index > items_.size())
    objc::runtimeFailure("-[NSMutableArray insertObject:atIndex:]: index " + std::to_string(index) +
                         " beyond bounds");
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), Ref<Object>(object));
  ++mutations_;
}

void NSMutableArray::addObjectsFromArray(const NSArray* other) {
  if (!other) return;
  items_.insert(items_.end(), other->objects().begin(), other->objects().end());
  ++mutations_;
}

void NSMutableArray::removeObjectAtIndex(NSUInteger index) {
  // The result is discarded; the call is there to stop on a bad index before the erase. Unlike
  // insertion, an index equal to the size is refused.
  objectAtIndex(index);  // bounds check
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  ++mutations_;
}

}  // namespace foundation
