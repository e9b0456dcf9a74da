/*
 * Keeps a stack of view controllers and shows the view of the top one inside its own view. Pushing
 * and popping change the stack first, then let one shared step swap the views, with the appearance
 * callbacks sent around it. The same step runs when the view loads and at each layout, so a stack
 * built before there was a view still gets displayed. The class definition at the end ties these
 * methods to their selectors.
 */
#include "platform/uikit/navigation_controller.h"

#include <algorithm>

namespace uikit {

namespace {
using objc::method;
}  // namespace

UINavigationController::UINavigationController() = default;
// Controllers can outlive the stack, so their link back to it is cleared before it goes away.
UINavigationController::~UINavigationController() {
  for (const Ref<UIViewController>& controller : stack_) controller->setNavigationController(nullptr);
}

Ref<UINavigationController> UINavigationController::withRoot(UIViewController* root) {
  return objc::send<Ref<UINavigationController>>(objc::alloc<UINavigationController>(),
                                                 msg::initWithRootViewController, root);
}

Ref<Object> UINavigationController::initWithRootImpl(UIViewController* root) {
  Ref<Object> self = objc::send<Ref<Object>>(this, msg::initWithNibName_bundle, static_cast<Object*>(nullptr),
                                             static_cast<Object*>(nullptr));
  // The superclass initializer runs first, and the root is stored only if it succeeded. A null
  // root leaves an empty stack.
  if (self && root) {
    stack_.push_back(Ref<UIViewController>(root));
    root->setNavigationController(this);
  }
  return self;
}

// Null, or a controller already on the stack, is ignored. Pushing B over A runs: A will disappear,
// B joins, views swap, B will appear, A did disappear, B did appear.
void UINavigationController::pushImpl(UIViewController* controller, bool animated) {
  if (!controller ||
      std::find(stack_.begin(), stack_.end(), Ref<UIViewController>(controller)) != stack_.end())
    return;
  // The callbacks below run outside code that may drop the last other reference to this object.
  Ref<UINavigationController> keepSelf(this);
  Ref<UIViewController> previous = topViewController();
  Ref<UIViewController> next(controller);
  if (previous) {
    previous->viewWillDisappear(animated);
    previous->endEditingOnLeaving();
  }
  stack_.push_back(next);
  next->setNavigationController(this);
  next->view();
  // Reads the top of `stack_`, so the push has to come before it.
  showTopView(previous.get());
  next->viewWillAppear(animated);
  if (previous) previous->viewDidDisappear(animated);
  next->viewDidAppear(animated);
}

// From [A, B, C] this removes and returns C and reveals B. With fewer than two controllers it
// returns null, so the root stays.
Ref<UIViewController> UINavigationController::popImpl(bool animated) {
  if (stack_.size() < 2) return nullptr;
  Ref<UINavigationController> keepSelf(this);
  Ref<UIViewController> popped = stack_.back();
  popped->viewWillDisappear(animated);
  popped->endEditingOnLeaving();
  stack_.pop_back();
  Ref<UIViewController> revealed = stack_.back();
  showTopView(popped.get());
  revealed->viewWillAppear(animated);
  popped->viewDidDisappear(animated);
  revealed->viewDidAppear(animated);
  // Cleared last, so the callbacks above can still reach this navigation controller from the
  // popped one.
  popped->setNavigationController(nullptr);
  return popped;
}

void UINavigationController::viewWillAppearImpl(bool animated) {
  objc::sendSuper<void>(objc::classOf<UINavigationController>(), this, msg::viewWillAppear, animated);
  if (Ref<UIViewController> top = topViewController()) {
    top->view();
    top->viewWillAppear(animated);
  }
}

void UINavigationController::viewWillDisappearImpl(bool animated) {
  objc::sendSuper<void>(objc::classOf<UINavigationController>(), this, msg::viewWillDisappear, animated);
  if (Ref<UIViewController> top = topViewController()) top->viewWillDisappear(animated);
}

void UINavigationController::viewDidLoadImpl() {
  objc::sendSuper<void>(objc::classOf<UINavigationController>(), this, msg::viewDidLoad);
  // Pushes made before the view was loaded changed just the stack; this puts the current top on
  // screen.
  showTopView();
}

void UINavigationController::viewWillLayoutSubviewsImpl() {
  objc::sendSuper<void>(objc::classOf<UINavigationController>(), this, msg::viewWillLayoutSubviews);
  showTopView();
}

// Can be repeated freely: it adds the view or sets its frame only where something differs. Without
// a loaded view it does nothing, so it does not force loading.
void UINavigationController::showTopView(UIViewController* leaving) {
  if (!isViewLoaded()) return;
  const Ref<UIView> holder = view();
  // Checks `isViewLoaded` first so as not to create a view merely to remove it, and leaves a view
  // alone that has since moved to another parent.
  if (leaving && leaving->isViewLoaded() && leaving->view()->superview() == holder)
    leaving->view()->removeFromSuperview();
  const Ref<UIViewController> top = topViewController();
  if (!top) return;
  const Ref<UIView> page = top->view();
  if (page->superview() != holder) holder->addSubview(page.get());
  // Layout passes call this too, so an unchanged frame is not set again.
  if (!(page->frame() == holder->bounds())) page->setFrame(holder->bounds());
}

Ref<NSArray> UINavigationController::viewControllers() const {
  return NSArray::make(std::vector<Ref<Object>>(stack_.begin(), stack_.end()));
}

Ref<UIViewController> UINavigationController::topViewController() const {
  return stack_.empty() ? nullptr : stack_.back();
}

Ref<UIViewController> UINavigationController::visibleViewController() const {
  Ref<UIViewController> top = topViewController();
  // Looks one presentation deep: if the top presents X and X presents Y, the result is X.
  if (top && top->presentedViewController()) return top->presentedViewController();
  return top;
}

objc::ClassDefinition UINavigationController::definition() {
  return {kClassName,
          "UIViewController",
          &objc::makeInstance<UINavigationController>,
          {
              method<&UINavigationController::initWithRootImpl>(msg::initWithRootViewController),
              method<&UINavigationController::pushImpl>(msg::pushViewController_animated),
              method<&UINavigationController::popImpl>(msg::popViewControllerAnimated),
              method<&UINavigationController::viewWillAppearImpl>(msg::viewWillAppear),
              method<&UINavigationController::viewWillDisappearImpl>(msg::viewWillDisappear),
              method<&UINavigationController::viewDidLoadImpl>(msg::viewDidLoad),
              method<&UINavigationController::viewWillLayoutSubviewsImpl>(msg::viewWillLayoutSubviews),
              method<&UINavigationController::viewControllers>(msg::viewControllers),
              method<&UINavigationController::topViewController>(msg::topViewController),
              method<&UINavigationController::visibleViewController>(msg::visibleViewController),
          },
          {}};
}

}  // namespace uikit
