// UIWindow: a view at the top of its own view tree, with a level, a root view controller whose view
// fills it, and the private secure flag. A window starts hidden. Each process keeps a list of the
// windows it made, so the device can show what is on screen.
#pragma once

#include <vector>

#include "platform/uikit/view_controller.h"

namespace uikit {

class UIViewController;

using UIWindowLevel = CGFloat;

class UIWindow : public UIView {
 public:
  static constexpr const char* kClassName = "UIWindow";

  UIWindowLevel windowLevel() { return objc::send<CGFloat>(this, msg::windowLevel); }
  void setWindowLevel(UIWindowLevel level) { objc::send<void>(this, msg::setWindowLevel, level); }
  Ref<UIViewController> rootViewController() {
    return objc::send<Ref<UIViewController>>(this, msg::rootViewController);
  }
  // Replaces (and lets go of) the previous root; the new root's view fills the window.
  void setRootViewController(UIViewController* controller) {
    objc::send<void>(this, msg::setRootViewController, controller);
  }
  bool isSecure() const { return secure_; }

  // The windows made in the running process that are still alive, oldest first.
  static std::vector<Ref<UIWindow>> processWindows();

  UIWindow();
  ~UIWindow() override;
  static objc::ClassDefinition definition();

 protected:
  // `init`: the main screen's bounds.
  Ref<Object> initImpl();
  Ref<Object> initWithFrameImpl(CGRect frame);
  CGFloat windowLevelImpl() const { return level_; }
  void setWindowLevelImpl(CGFloat level) { level_ = level; }
  Ref<UIViewController> rootViewControllerImpl() const { return root_; }
  void setRootViewControllerImpl(UIViewController* controller);
  void setSecureImpl(bool secure) { secure_ = secure; }

 private:
  UIWindowLevel level_ = 0;
  Ref<UIViewController> root_;
  bool secure_ = false;
};

}  // namespace uikit
