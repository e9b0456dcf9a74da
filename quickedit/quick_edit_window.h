// The Quick Edit window: a floating window three quarters of the screen wide and high, with rounded
// corners, one per process. Presenting builds a new navigation stack on the area list and slides
// the window up from below the screen; dismissing slides it down and then drops its content.
#pragma once

#include "platform/uikit/window.h"

namespace velumo_qe {

class VelumoQuickEditWindow : public uikit::UIWindow {
 public:
  static constexpr const char* kClassName = "VelumoQuickEditWindow";
  static constexpr double kLevel = 1998.0;
  static constexpr double kSlideDuration = 0.25;

  // `+sharedInstance`: made on the first request, never released.
  static objc::Ref<VelumoQuickEditWindow> sharedInstance();

  static objc::ClassDefinition definition();

 private:
  static objc::Ref<objc::Object> sharedInstanceImpl(objc::id cls, objc::SEL);
  objc::Ref<objc::Object> initImpl();
  void dismissWindowAnimated(objc::BOOL animated);
  void presentWindowAnimated(objc::BOOL animated);
  void commonSetup();
};

}  // namespace velumo_qe
