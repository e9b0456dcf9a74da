/*
 * Creates windows, records them per process and swaps the controller that fills them. Both
 * initialisers end in initWithFrameImpl, the one place that hides a new window and adds it to the
 * list. processWindows later turns that list into strong references. Setting a root controller
 * loads its view and puts it in the window.
 */
#include "platform/uikit/window.h"

#include <algorithm>

#include "platform/uikit/screen.h"
#include "platform/uikit/view_controller.h"

namespace uikit {

namespace {

using objc::method;

// Weak entries, so being listed doesn't keep a window alive.
struct ProcessWindows {
  std::vector<Weak<UIWindow>> windows;
};

ProcessWindows& processWindowList() {
  return objc::Runtime::current()->local<ProcessWindows>();
}

}  // namespace

UIWindow::UIWindow() = default;
UIWindow::~UIWindow() = default;

std::vector<Ref<UIWindow>> UIWindow::processWindows() {
  std::vector<Ref<UIWindow>> alive;
  for (const Weak<UIWindow>& window : processWindowList().windows)
    if (Ref<UIWindow> shown = window.lock()) alive.push_back(shown);
  return alive;
}

// Without a main screen the frame is the zero rectangle.
Ref<Object> UIWindow::initImpl() {
  const Ref<UIScreen> screen = UIScreen::mainScreen();
  return objc::send<Ref<Object>>(this, msg::initWithFrame,
                                 screen ? screen->bounds() : coregraphics::CGRectZero);
}

Ref<Object> UIWindow::initWithFrameImpl(CGRect frame) {
  // A window whose superclass initialiser fails is never listed.
  if (!objc::sendSuper<Ref<Object>>(objc::classOf<UIWindow>(), this, msg::initWithFrame, frame))
    return nullptr;
  setHidden(true);
  auto& windows = processWindowList().windows;
  // Entries of dead windows are dropped on each addition, so the list doesn't grow with every
  // window ever made. Appending at the end keeps it oldest first.
  std::erase_if(windows, [](const Weak<UIWindow>& window) { return !window.lock(); });
  windows.push_back(Weak<UIWindow>(this));
  return Ref<Object>(this);
}

void UIWindow::setRootViewControllerImpl(UIViewController* controller) {
  if (root_.get() == controller) return;
  // The loaded check matters: asking an unloaded controller for its view would load it only to
  // remove it.
  if (root_ && root_->isViewLoaded()) root_->view()->removeFromSuperview();
  // Stored before the view is asked for, so a viewDidLoad that reads the window's root already
  // finds the new controller.
  root_ = controller;
  if (!controller) return;
  const Ref<UIView> content = controller->view();
  // Uses bounds, not frame, because a subview is placed in the window's own coordinates: a window
  // at (20, 40) sized 300 by 400 gives its content (0, 0, 300, 400). The frame is set once here.
  content->setFrame(bounds());
  addSubview(content.get());
}

objc::ClassDefinition UIWindow::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIWindow>,
          {
              method<&UIWindow::initImpl>(msg::init),
              method<&UIWindow::initWithFrameImpl>(msg::initWithFrame),
              method<&UIWindow::windowLevelImpl>(msg::windowLevel),
              method<&UIWindow::setWindowLevelImpl>(msg::setWindowLevel),
              method<&UIWindow::rootViewControllerImpl>(msg::rootViewController),
              method<&UIWindow::setRootViewControllerImpl>(msg::setRootViewController),
              method<&UIWindow::setSecureImpl>(msg::_setSecure),
          },
          {}};
}

}  // namespace uikit
