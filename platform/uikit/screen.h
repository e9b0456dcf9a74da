// The screen and the device as UIKit reports them. Each process keeps the traits its device gave
// it when it launched (`configureDevice`); until then a 2x phone of 375×667 points.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

enum UIUserInterfaceIdiom : NSInteger {
  UIUserInterfaceIdiomPhone = 0,
  UIUserInterfaceIdiomPad = 1,
};

struct DeviceTraits {
  UIUserInterfaceIdiom idiom = UIUserInterfaceIdiomPhone;
  CGRect screenBounds{{0, 0}, {375, 667}};
  CGFloat screenScale = 2;
  // Whether UIDevice has the private `_tapticEngine`.
  bool tapticEngine = true;
};

// The running process's traits; the device sets them when it launches a UIKit process.
const DeviceTraits& deviceTraits();
void configureDevice(const DeviceTraits& traits);

class UIScreen : public NSObject {
 public:
  static constexpr const char* kClassName = "UIScreen";

  // The process's one screen (`+mainScreen`).
  static Ref<UIScreen> mainScreen();
  CGRect bounds() const;
  CGFloat scale() const;

  static objc::ClassDefinition definition();
};

class UIDevice : public NSObject {
 public:
  static constexpr const char* kClassName = "UIDevice";

  // The process's one device (`+currentDevice`).
  static Ref<UIDevice> currentDevice();
  UIUserInterfaceIdiom userInterfaceIdiom() const;
  NSInteger userInterfaceIdiomValue() const { return userInterfaceIdiom(); }

  static objc::ClassDefinition definition();
};

}  // namespace uikit
