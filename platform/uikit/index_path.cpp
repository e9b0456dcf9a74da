/*
 * Implements a section and row pair as a value object: the factory fills both fields, and equality
 * and hashing read the same two, so equal paths hash alike.
 */
#include "platform/uikit/index_path.h"

#include <functional>

namespace uikit {

Ref<NSIndexPath> NSIndexPath::indexPathForRow(NSInteger row, NSInteger section) {
  Ref<NSIndexPath> path = objc::alloc<NSIndexPath>();
  path->row_ = row;
  path->section_ = section;
  return path;
}

// The cast gives null for nil or an object of another type, so both compare unequal.
bool NSIndexPath::isEqual(const Object* other) const {
  const auto* path = dynamic_cast<const NSIndexPath*>(other);
  return path && path->section_ == section_ && path->row_ == row_;
}

// Section 1, row 2 hashes 4101, as does section 0, row 4101; isEqual tells such pairs apart.
std::size_t NSIndexPath::hash() const {
  return std::hash<NSInteger>{}(section_ * 4099 + row_);
}

std::string NSIndexPath::describe() const {
  return "[" + std::to_string(section_) + ", " + std::to_string(row_) + "]";
}

objc::ClassDefinition NSIndexPath::definition() {
  using objc::classMethod;
  using objc::method;
  return {kClassName,
          "NSObject",
          &objc::makeInstance<NSIndexPath>,
          {
              classMethod<&NSIndexPath::indexPathForRow>(msg::indexPathForRow_inSection),
              method<&NSIndexPath::section>(msg::section),
              method<&NSIndexPath::row>(msg::row),
          },
          {}};
}

}  // namespace uikit
