/*
 * Registers the layer class with the runtime, binding its messages straight to the plain
 * accessors, so messages and direct C++ calls share the same fields.
 */
#include "platform/uikit/layer.h"

namespace uikit {

objc::ClassDefinition CALayer::definition() {
  using objc::method;
  return {kClassName,
          "NSObject",
          &objc::makeInstance<CALayer>,
          {method<&CALayer::cornerRadius>(msg::cornerRadius),
           method<&CALayer::setCornerRadius>(msg::setCornerRadius),
           method<&CALayer::masksToBounds>(msg::masksToBounds),
           method<&CALayer::setMasksToBounds>(msg::setMasksToBounds)},
          {}};
}

}  // namespace uikit
