/*
 * Runs a screen's life from first use of its view to its dismissal. Public calls go out as
 * messages, and the Impl bodies here are the defaults that answer when no subclass overrides them.
 * Asking for the view loads it, and presenting asks for it before the appearance messages, so
 * loading comes first. Strong references run from presenter to presented, and weak ones run back,
 * so the pair forms no ownership cycle. The title and the navigation item are kept in step
 * whichever is set up first.
 */
#include "platform/uikit/view_controller.h"

#include "platform/uikit/alert_controller.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/navigation_item.h"
#include "platform/uikit/screen.h"

namespace uikit {

namespace {
using objc::method;
}  // namespace

UIViewController::UIViewController() = default;
// The view may outlive its controller when something else holds it, so its back link is cleared
// here.
UIViewController::~UIViewController() {
  if (view_) view_->setViewController(nullptr);
}

Ref<UIViewController> UIViewController::make() {
  return makeOf<UIViewController>();
}

Ref<UINavigationItem> UIViewController::navigationItem() {
  return objc::send<Ref<UINavigationItem>>(this, msg::navigationItem);
}

Ref<UINavigationController> UIViewController::navigationController() {
  return objc::send<Ref<UINavigationController>>(this, msg::navigationController);
}

Ref<UIPopoverPresentationController> UIViewController::popoverPresentationController() {
  return objc::send<Ref<UIPopoverPresentationController>>(this, msg::popoverPresentationController);
}

// Goes through a send, so a subclass that overrides only `initWithNibName:bundle:` still has its
// override run by a plain `init`.
Ref<Object> UIViewController::initImpl() {
  return objc::send<Ref<Object>>(this, msg::initWithNibName_bundle, static_cast<Object*>(nullptr),
                                 static_cast<Object*>(nullptr));
}

// Both arguments are ignored: no view is made here, that waits for the first `view`.
Ref<Object> UIViewController::initWithNibNameImpl(const NSString*, Object*) {
  return Ref<Object>(this);
}

Ref<UIView> UIViewController::viewImpl() {
  if (!view_ && !loadingView_) {
    // The overrides run below may drop the last outside reference, so this one keeps the
    // controller alive until they return.
    Ref<UIViewController> keep(this);
    // A loadView override that asks for `view` gets nil while the flag is set; without it the two
    // would call each other endlessly. It is lowered before viewDidLoad, which already finds the
    // view in place.
    loadingView_ = true;
    loadView();
    loadingView_ = false;
    // A loadView that set no view still leaves the controller with one.
    if (!view_) loadViewImpl();
    viewDidLoad();
  }
  return view_;
}

// The old view is unlinked before the new one is linked. With the order reversed, setting the same
// view again would end with its link cleared. After a nil view, the next `view` loads again and
// sends viewDidLoad once more.
void UIViewController::setViewImpl(UIView* view) {
  if (view_) view_->setViewController(nullptr);
  view_ = view;
  if (view_) view_->setViewController(this);
}

void UIViewController::loadViewImpl() {
  setView(
      UIView::make(UIScreen::mainScreen() ? UIScreen::mainScreen()->bounds() : deviceTraits().screenBounds));
}

// Only an item that already exists is updated, so setting a title doesn't create one. An item made
// later takes the stored title in navigationItemImpl.
void UIViewController::setTitleImpl(const NSString* title) {
  title_ = sendable(title);
  if (navigationItem_) navigationItem_->setTitle(title);
}

Ref<UINavigationItem> UIViewController::navigationItemImpl() {
  if (!navigationItem_) {
    navigationItem_ =
        objc::ref_cast<UINavigationItem>(objc::send<Ref<Object>>(objc::alloc<UINavigationItem>(), msg::init));
    if (title_) navigationItem_->setTitle(title_);
  }
  return navigationItem_;
}

Ref<UINavigationController> UIViewController::navigationControllerImpl() const {
  return navigationController_.lock();
}

void UIViewController::setNavigationController(UINavigationController* controller) {
  navigationController_ = controller;
}

// The navigation controller is asked for by message, so an override of the getter also decides
// between push and presentation. The sender plays no part.
void UIViewController::showViewControllerImpl(UIViewController* controller, Object*) {
  if (Ref<UINavigationController> navigation = navigationController())
    navigation->pushViewController(controller, true);
  else
    presentViewController(controller, true, nullptr);
}

// A nil controller, the receiver itself, a second presentation and a controller that already has a
// presenter are all refused before anything changes, and the completion isn't run. An accepted
// presentation does everything, completion included, before it returns.
void UIViewController::presentImpl(UIViewController* controller, bool animated, CompletionBlock completion) {
  if (!controller || controller == this || presented_ || controller->presentingViewController()) return;
  // The popover's anchor is checked before presented_ is set, so the failure is raised with no
  // presentation recorded.
  if (controller->modalStyle_ == UIModalPresentationPopover) {
    Ref<UIPopoverPresentationController> popover = controller->popoverPresentationController();
    if (popover && !popover->isAnchored())
      objc::runtimeFailure("-[" + isa()->name() +
                           " presentViewController:animated:completion:]: " + controller->isa()->name() +
                           " is shown as a popover but has neither a barButtonItem nor a sourceView");
  }
  // An appearance handler may dismiss the controller and so empty presented_; this reference keeps
  // it alive for the calls that follow.
  Ref<UIViewController> keep(controller);
  presented_ = keep;
  keep->presenting_ = this;
  // Loads the view now, so viewDidLoad comes before viewWillAppear.
  keep->view();
  keep->viewWillAppear(animated);
  keep->viewDidAppear(animated);
  if (completion) completion();
}

// If A presents B and B presents C, a dismissal sent to B closes C, because B's own presented_
// comes first. Sent to C, which presents nothing, it goes to B and closes C as well. With neither
// a presented controller nor a presenter, only the completion runs.
void UIViewController::dismissImpl(bool animated, CompletionBlock completion) {
  if (!presented_) {
    // Sent to the presented controller: its presenter dismisses it.
    if (Ref<UIViewController> presenter = presentingViewController())
      presenter->dismissViewControllerAnimated(animated, std::move(completion));
    else if (completion)
      completion();
    return;
  }
  // The slot is emptied before the handlers run, while the local reference keeps the controller
  // alive to the end. The presenter link is cut later: viewWillDisappear can still read it,
  // viewDidDisappear finds nil.
  Ref<UIViewController> dismissed = std::move(presented_);
  presented_ = nullptr;
  dismissed->viewWillDisappear(animated);
  dismissed->endEditingOnLeaving();
  dismissed->presenting_ = nullptr;
  dismissed->viewDidDisappear(animated);
  if (completion) completion();
}

// The style must be set to popover before this is asked for, otherwise the answer is nil. Repeated
// calls return the same object, so an anchor set on it by the caller is the one presentImpl
// checks.
Ref<UIPopoverPresentationController> UIViewController::popoverImpl() {
  if (modalStyle_ != UIModalPresentationPopover) return nullptr;
  if (!popover_) popover_ = objc::alloc<UIPopoverPresentationController>();
  return popover_;
}

// With the title "Home" this gives `<UIViewController "Home">`, and without a title
// `<UIViewController>`; a subclass shows its own class name.
std::string UIViewController::describe() const {
  return "<" + isa()->name() + (title_ ? " \"" + title_->utf8() + "\"" : std::string()) + ">";
}

// Several messages share one empty body: lifeCycleImpl for those without an argument,
// appearanceImpl for the four that carry the animated flag. A subclass can therefore pass any of
// them on to its superclass.
objc::ClassDefinition UIViewController::definition() {
  return {kClassName,
          "UIResponder",
          &objc::makeInstance<UIViewController>,
          {
              method<&UIViewController::initImpl>(msg::init),
              method<&UIViewController::initWithNibNameImpl>(msg::initWithNibName_bundle),
              method<&UIViewController::viewImpl>(msg::view),
              method<&UIViewController::setViewImpl>(msg::setView),
              method<&UIViewController::isViewLoaded>(msg::isViewLoaded),
              method<&UIViewController::loadViewImpl>(msg::loadView),
              method<&UIViewController::lifeCycleImpl>(msg::viewDidLoad),
              method<&UIViewController::appearanceImpl>(msg::viewWillAppear),
              method<&UIViewController::appearanceImpl>(msg::viewDidAppear),
              method<&UIViewController::appearanceImpl>(msg::viewWillDisappear),
              method<&UIViewController::appearanceImpl>(msg::viewDidDisappear),
              method<&UIViewController::lifeCycleImpl>(msg::viewWillLayoutSubviews),
              method<&UIViewController::lifeCycleImpl>(msg::didReceiveMemoryWarning),
              method<&UIViewController::titleImpl>(msg::title),
              method<&UIViewController::setTitleImpl>(msg::setTitle),
              method<&UIViewController::navigationItemImpl>(msg::navigationItem),
              method<&UIViewController::navigationControllerImpl>(msg::navigationController),
              method<&UIViewController::showViewControllerImpl>(msg::showViewController_sender),
              method<&UIViewController::presentImpl>(msg::presentViewController_animated_completion),
              method<&UIViewController::dismissImpl>(msg::dismissViewControllerAnimated_completion),
              method<&UIViewController::presentedViewController>(msg::presentedViewController),
              method<&UIViewController::presentingViewController>(msg::presentingViewController),
              method<&UIViewController::popoverImpl>(msg::popoverPresentationController),
          },
          {}};
}

}  // namespace uikit
