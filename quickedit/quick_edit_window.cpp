/*
 * Takes one window through a cycle of hidden, shown and hidden again by moving a frame computed
 * from the screen. The instance is created once through the Objective-C runtime and kept in the
 * process state; its init leaves it below the screen. Presenting fills the window with content
 * first and then animates the frame up, while dismissing animates it down and empties it in the
 * completion. The selectors registered at the end lead back to the private methods.
 */
#include "quickedit/quick_edit_window.h"

#include "platform/dispatch/dispatch.h"
#include "platform/uikit/layer.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/screen.h"
#include "quickedit/area_list.h"
#include "quickedit/messages.h"
#include "quickedit/state.h"

namespace velumo_qe {

namespace {

using coregraphics::CGRect;
using objc::Ref;

constexpr double kShare = 0.75;
constexpr double kCornerRadius = 10;

// The window's frame, from the main screen's bounds each time: centred horizontally, and either
// centred vertically (shown) or with its top edge at the screen's bottom (hidden).
CGRect windowFrame(bool shown) {
  const CGRect screen = uikit::UIScreen::mainScreen()->bounds();
  const double width = screen.size.width;
  const double height = screen.size.height;
  // On a screen 400 wide and 800 high the window is 300 by 600 at x = 50, with y = 100 when shown
  // and y = 800 when hidden.
  const double x = (width - kShare * width) * 0.5;
  const double y = shown ? (height - kShare * height) * 0.5 : height;
  return {{x, y}, {kShare * width, kShare * height}};
}

}  // namespace

Ref<VelumoQuickEditWindow> VelumoQuickEditWindow::sharedInstance() {
  return objc::send<Ref<VelumoQuickEditWindow>>(objc::objc_getClass(kClassName), msg::sharedInstance);
}

Ref<objc::Object> VelumoQuickEditWindow::sharedInstanceImpl(objc::id cls, objc::SEL) {
  static dispatch::dispatch_once_t once;
  // Later calls skip the block and return what the state holds. The instance is made from the
  // class that received the message.
  dispatch::dispatch_once(&once, [cls] {
    state().window =
        objc::send<Ref<objc::Object>>(static_cast<objc::Class*>(cls)->createInstance(), msg::init);
  });
  return state().window;
}

Ref<objc::Object> VelumoQuickEditWindow::initImpl() {
  if (!objc::sendSuper<Ref<objc::Object>>(objc::classOf<VelumoQuickEditWindow>(), this, msg::init))
    return nullptr;
  // Starting from the hidden frame gives the first presentation a position below the screen to
  // slide up from.
  setFrame(windowFrame(false));
  layer()->setCornerRadius(kCornerRadius);
  // Without clipping, the square corners of the content would draw over the rounded ones.
  layer()->setMasksToBounds(true);
  setWindowLevel(kLevel);
  setBackgroundColor(uikit::UIColor::clearColor().get());
  objc::send<void>(this, msg::_setSecure, objc::YES);
  return Ref<objc::Object>(this);
}

void VelumoQuickEditWindow::commonSetup() {
  const Ref<objc::Object> areaList = objc::send<Ref<objc::Object>>(
      objc::objc_getClass(VelumoQuickEditRootViewController::kClassName)->createInstance(), msg::init);
  const Ref<uikit::UINavigationController> navigation =
      uikit::UINavigationController::withRoot(static_cast<uikit::UIViewController*>(areaList.get()));
  setRootViewController(navigation.get());
  // The window's own background is clear, so the white has to come from the navigation view.
  navigation->view()->setBackgroundColor(uikit::UIColor::whiteColor().get());
  // The window is reused, so this reverses the hidden flag and zero alpha that a dismissal leaves
  // behind.
  setHidden(false);
  setAlpha(1);
}

void VelumoQuickEditWindow::presentWindowAnimated(objc::BOOL animated) {
  objc::send(this, msg::commonSetup);
  if (!animated) return;  // the frame stays where it is
  Ref<VelumoQuickEditWindow> self(this);
  UIView::animate(kSlideDuration, [self] { self->setFrame(windowFrame(true)); });
}

void VelumoQuickEditWindow::dismissWindowAnimated(objc::BOOL animated) {
  if (!animated) return;
  Ref<VelumoQuickEditWindow> self(this);
  UIView::animate(
      kSlideDuration, [self] { self->setFrame(windowFrame(false)); },
      [self](bool) {
        // Done in the completion so that the content stays visible while it slides down.
        self->setRootViewController(nullptr);
        self->setAlpha(0);
        self->setHidden(true);
      });
}

objc::ClassDefinition VelumoQuickEditWindow::definition() {
  using objc::classMethod;
  using objc::method;
  return {kClassName,
          "UIWindow",
          &objc::makeInstance<VelumoQuickEditWindow>,
          {
              classMethod<&VelumoQuickEditWindow::sharedInstanceImpl>(msg::sharedInstance),
              method<&VelumoQuickEditWindow::initImpl>(msg::init),
              method<&VelumoQuickEditWindow::dismissWindowAnimated>(msg::dismissWindowAnimated),
              method<&VelumoQuickEditWindow::presentWindowAnimated>(msg::presentWindowAnimated),
              method<&VelumoQuickEditWindow::commonSetup>(msg::commonSetup),
          },
          {}};
}

}  // namespace velumo_qe
