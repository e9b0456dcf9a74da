#include "platform/uikit/layer.h"

namespace uikit {

objc::ClassDefinition CALayer::definition() {
  using objc::method;
  return {
      kClassName,
      "NSObject",
      &objc::makeInstance<CALayer>,
      {method<&CALayer::cornerRadius>("cornerRadius"), method<&CALayer::setCornerRadius>("setCornerRadius:"),
       method<&CALayer::masksToBounds>("masksToBounds"),
       method<&CALayer::setMasksToBounds>("setMasksToBounds:")},
      {}};
}

}  // namespace uikit
