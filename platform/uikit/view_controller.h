// UIViewController: owns a view made lazily (`loadView`, then `viewDidLoad`, both through send so
// a subclass's overrides run), a navigation item, and what it presents. The life-cycle messages
// (`viewWillAppear:` and the others) come from the navigation controller or the presenter, also
// through send.
#pragma once

#include <functional>

#include "platform/uikit/view.h"

namespace uikit {

class UINavigationController;
class UINavigationItem;
class UIPopoverPresentationController;

enum UIModalPresentationStyle : NSInteger {
  UIModalPresentationFullScreen = 0,
  UIModalPresentationPopover = 7,
};

class UIViewController : public UIResponder {
 public:
  static constexpr const char* kClassName = "UIViewController";

  // `[[UIViewController alloc] init]`.
  static Ref<UIViewController> make();
  // `[[T alloc] init]` for any controller class of the current process.
  template <class T>
  static Ref<T> makeOf() {
    return objc::ref_cast<T>(objc::send<Ref<Object>>(objc::alloc<T>(), msg::init));
  }

  // The view, loaded on first use: `loadView` then `viewDidLoad`.
  Ref<UIView> view() { return objc::send<Ref<UIView>>(this, msg::view); }
  void setView(UIView* view) { objc::send<void>(this, msg::setView, view); }
  bool isViewLoaded() const { return view_ != nullptr; }
  // The page leaves the screen (popped, covered by a push, dismissed) and takes its editing with it,
  // as a field leaving the window does: the field being edited ends editing (its owner takes the
  // text) and the keyboard goes down. Nothing happens while the view is not loaded.
  void endEditingOnLeaving() {
    if (isViewLoaded()) view()->endEditing(true);
  }

  void loadView() { objc::send<void>(this, msg::loadView); }
  void viewDidLoad() { objc::send<void>(this, msg::viewDidLoad); }
  void viewWillAppear(bool animated) { objc::send<void>(this, msg::viewWillAppear, animated); }
  void viewDidAppear(bool animated) { objc::send<void>(this, msg::viewDidAppear, animated); }
  void viewWillDisappear(bool animated) { objc::send<void>(this, msg::viewWillDisappear, animated); }
  void viewDidDisappear(bool animated) { objc::send<void>(this, msg::viewDidDisappear, animated); }
  void viewWillLayoutSubviews() { objc::send<void>(this, msg::viewWillLayoutSubviews); }
  void didReceiveMemoryWarning() { objc::send<void>(this, msg::didReceiveMemoryWarning); }

  Ref<NSString> title() { return objc::send<Ref<NSString>>(this, msg::title); }
  void setTitle(const NSString* title) { objc::send<void>(this, msg::setTitle, sendable(title)); }
  // Made on first use.
  Ref<UINavigationItem> navigationItem();
  // The navigation controller this controller is in (weak), or nil.
  Ref<UINavigationController> navigationController();

  // Inside a navigation controller a push (animated); otherwise a presentation.
  void showViewController(UIViewController* controller, Object* sender) {
    objc::send<void>(this, msg::showViewController_sender, controller, sender);
  }
  // Keeps `controller` as the presented one (one at a time: a second presentation while one is
  // shown is refused, as the platform warns and refuses) and runs the completion.
  void presentViewController(UIViewController* controller, bool animated,
                             CompletionBlock completion = nullptr) {
    objc::send<void>(this, msg::presentViewController_animated_completion, controller, animated,
                     std::move(completion));
  }
  // Sent to the presenter or to the presented controller: the presented one is let go.
  void dismissViewControllerAnimated(bool animated, CompletionBlock completion = nullptr) {
    objc::send<void>(this, msg::dismissViewControllerAnimated_completion, animated, std::move(completion));
  }
  Ref<UIViewController> presentedViewController() const { return presented_; }
  Ref<UIViewController> presentingViewController() const { return presenting_.lock(); }

  void setModalPresentationStyle(UIModalPresentationStyle style) { modalStyle_ = style; }
  // Present only for controllers shown as popovers, made on first use; nil otherwise.
  Ref<UIPopoverPresentationController> popoverPresentationController();

  UIViewController();
  ~UIViewController() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  friend class UINavigationController;

  Ref<Object> initImpl();
  Ref<Object> initWithNibNameImpl(const NSString* nibName, Object* bundle);
  Ref<UIView> viewImpl();
  void setViewImpl(UIView* view);
  // A plain view the size of the screen.
  void loadViewImpl();
  void lifeCycleImpl() {}
  void appearanceImpl(bool) {}
  Ref<NSString> titleImpl() const { return title_; }
  void setTitleImpl(const NSString* title);
  Ref<UINavigationItem> navigationItemImpl();
  Ref<UINavigationController> navigationControllerImpl() const;
  void showViewControllerImpl(UIViewController* controller, Object* sender);
  void presentImpl(UIViewController* controller, bool animated, CompletionBlock completion);
  void dismissImpl(bool animated, CompletionBlock completion);
  Ref<UIPopoverPresentationController> popoverImpl();

  void setNavigationController(UINavigationController* controller);

 private:
  Ref<UIView> view_;
  Ref<NSString> title_;
  Ref<UINavigationItem> navigationItem_;
  Weak<UINavigationController> navigationController_;
  Ref<UIViewController> presented_;
  Weak<UIViewController> presenting_;
  UIModalPresentationStyle modalStyle_ = UIModalPresentationFullScreen;
  bool loadingView_ = false;  // inside loadView: `view` answers nil instead of loading again
  Ref<UIPopoverPresentationController> popover_;
};

}  // namespace uikit
