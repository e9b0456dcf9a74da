// NSIndexPath as tables use it: a section and a row. Equal when both are.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

class NSIndexPath : public NSObject {
 public:
  static constexpr const char* kClassName = "NSIndexPath";

  // `+indexPathForRow:inSection:`.
  static Ref<NSIndexPath> indexPathForRow(NSInteger row, NSInteger section);

  NSInteger section() const { return section_; }
  NSInteger row() const { return row_; }

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 private:
  NSInteger section_ = 0;
  NSInteger row_ = 0;
};

}  // namespace uikit
