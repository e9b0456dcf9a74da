// UINavigationController: a stack of controllers. A push loads the new page's view and sends it
// `viewWillAppear:` after the old top got `viewWillDisappear:`; a pop (the back button) sends the
// popped page `viewWillDisappear:`, the page below `viewWillAppear:`, and lets the popped page go.
// A page that leaves the screen either way ends the editing in its view first.
// Once the navigation controller's own view is loaded, the top page's view is its subview and fills
// its bounds (set again at each layout pass); the pages below are out of the view tree.
#pragma once

#include <vector>

#include "platform/uikit/view_controller.h"

namespace uikit {

class UINavigationController : public UIViewController {
 public:
  static constexpr const char* kClassName = "UINavigationController";

  // `[[UINavigationController alloc] initWithRootViewController:]`.
  static Ref<UINavigationController> withRoot(UIViewController* root);

  void pushViewController(UIViewController* controller, bool animated) {
    objc::send<void>(this, msg::pushViewController_animated, controller, animated);
  }
  // The popped controller, or nil when only the root is left.
  Ref<UIViewController> popViewControllerAnimated(bool animated) {
    return objc::send<Ref<UIViewController>>(this, msg::popViewControllerAnimated, animated);
  }
  Ref<NSArray> viewControllers() const;
  Ref<UIViewController> topViewController() const;
  // The controller presented by the top one, else the top one.
  Ref<UIViewController> visibleViewController() const;
  std::size_t depth() const { return stack_.size(); }

  UINavigationController();
  ~UINavigationController() override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithRootImpl(UIViewController* root);
  void pushImpl(UIViewController* controller, bool animated);
  Ref<UIViewController> popImpl(bool animated);
  // Appearance of the navigation controller reaches its top page.
  void viewWillAppearImpl(bool animated);
  void viewWillDisappearImpl(bool animated);
  void viewDidLoadImpl();
  void viewWillLayoutSubviewsImpl();

 private:
  // Puts the top page's view in this controller's view, filling it, and `leaving`'s view out.
  void showTopView(UIViewController* leaving = nullptr);

  std::vector<Ref<UIViewController>> stack_;
};

}  // namespace uikit
