// NSArray and NSMutableArray: ordered collections of owned objects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/foundation/nsobject.h"

namespace foundation {

class NSMutableArray;

class NSArray : public NSObject {
 public:
  static constexpr const char* kClassName = "NSArray";

  static Ref<NSArray> make(std::vector<Ref<Object>> objects = {});

  NSUInteger count() const { return items_.size(); }
  // Stops, as the platform raises, for an index past the end.
  Object* objectAtIndex(NSUInteger index) const;
  Object* firstObject() const { return items_.empty() ? nullptr : items_.front().get(); }
  // Position of the first object equal to `object` (isEqual:), or NSNotFound.
  NSUInteger indexOfObject(const Object* object) const;
  // Position of `object` itself, or NSNotFound.
  NSUInteger indexOfObjectIdenticalTo(const Object* object) const;
  bool containsObject(const Object* object) const { return indexOfObject(object) != NSNotFound; }
  const std::vector<Ref<Object>>& objects() const { return items_; }
  // How many times the array has been changed in place (never, for an immutable one): what a
  // reader that keeps something built from the items compares, as fast enumeration checks its
  // array's mutations.
  std::uint64_t mutationCount() const { return mutations_; }

  Ref<NSArray> copy() const;
  Ref<NSMutableArray> mutableCopy() const;

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override { return items_.size(); }
  std::string describe() const override;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 protected:
  std::vector<Ref<Object>> items_;
  std::uint64_t mutations_ = 0;
};

class NSMutableArray : public NSArray {
 public:
  static constexpr const char* kClassName = "NSMutableArray";

  static Ref<NSMutableArray> make(std::vector<Ref<Object>> objects = {});

  void addObject(Object* object);
  void insertObject(Object* object, NSUInteger index);
  void addObjectsFromArray(const NSArray* other);
  void removeObjectAtIndex(NSUInteger index);
};

}  // namespace foundation
