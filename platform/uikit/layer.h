// CALayer: the few layer properties the system sets on a view's layer.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

class CALayer : public NSObject {
 public:
  static constexpr const char* kClassName = "CALayer";

  CGFloat cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(CGFloat radius) { cornerRadius_ = radius; }
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool masks) { masksToBounds_ = masks; }

  static objc::ClassDefinition definition();

 private:
  CGFloat cornerRadius_ = 0;
  bool masksToBounds_ = false;
};

}  // namespace uikit
