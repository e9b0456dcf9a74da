#include "hooks/camera/library.h"

#include <array>

#include "hooks/camera/state.h"
#include "platform/device/app_catalogue.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/control.h"
#include "platform/uikit/gesture_recognizer.h"
#include "store/names.h"

namespace velumo_camera {
namespace {

using foundation::NSInteger;
using foundation::NSUInteger;
using hook_scheme::FlagSource;
using hook_scheme::hookStep;
using objc::Object;
using objc::Ref;
using objc::send;

State& state() {
  return hook_scheme::hookState<State>();
}

// The three HDR setters: while always-HDR is on they receive 1, whatever the caller passed.
template <auto Replaced, class Value>
void forcedOn(id self, SEL cmd, Value value) {
  const State& s = state();
  if (s.master && s.alwaysHDR) value = 1;
  (s.*Replaced)(self, cmd, value);
}

// A confirmed capture (kShouldTake) goes through once, whatever the flags say. Otherwise, with the
// warning on and the flash active, the person is asked first and nothing is taken now.
BOOL captureStillImage(id self, SEL cmd, id request, id* error) {
  State& s = state();
  if (s.shouldTake) {
    s.shouldTake = false;
    return s.captureStillImage(self, cmd, request, error);
  }
  if (s.master && s.flashWarning) {
    const Ref<Object> captureController = send<Ref<Object>>(self, msg::_captureController);
    if (send(captureController, msg::isFlashActive)) {
      send(self, msg::vlu_doYouReallyWantToUseFlash);
      return objc::NO;
    }
  }
  return s.captureStillImage(self, cmd, request, error);
}

// Added: the flash confirmation. "Yes" confirms and takes the picture through the shutter path.
void askBeforeFlash(id self, SEL) {
  using namespace uikit;
  const Ref<UIAlertController> alert = UIAlertController::alertControllerWithTitle(
      foundation::NSString::make("Velumo").get(),
      foundation::NSString::make("Do you really want to take this picture with flash?").get(),
      UIAlertControllerStyleAlert);
  alert->addAction(UIAlertAction::actionWithTitle(foundation::NSString::make("Dismiss").get(),
                                                  UIAlertActionStyleCancel, nullptr)
                       .get());
  // Weak: the alert is owned by the controller it is shown on.
  objc::Weak<Object> viewfinder(self);
  alert->addAction(
      UIAlertAction::actionWithTitle(foundation::NSString::make("Yes").get(), UIAlertActionStyleDefault,
                                     [viewfinder](UIAlertAction*) {
                                       state().shouldTake = true;
                                       send(viewfinder.lock(), msg::_captureStillImageWithCurrentSettings);
                                     })
          .get());
  send(self, msg::presentViewController_animated_completion, alert, true, CompletionBlock{});
}

// After the host built the viewfinder: a double tap on the preview flips the camera. Added only
// when the view loads with both flags on; a later reload neither adds nor removes it.
void loadView(id self, SEL cmd) {
  const State& s = state();
  s.loadView(self, cmd);
  if (!(s.master && s.doubleTapFlip)) return;
  const Ref<uikit::UITapGestureRecognizer> recognizer =
      uikit::UIGestureRecognizer::make<uikit::UITapGestureRecognizer>(self, msg::flipCamera.sel());
  send(recognizer, msg::setNumberOfTapsRequired, NSUInteger{2});
  send(recognizer, msg::setNumberOfTouchesRequired, NSUInteger{1});
  const Ref<Object> preview = send<Ref<Object>>(self, msg::_previewViewController);
  send(send<Ref<Object>>(preview, msg::view), msg::addGestureRecognizer, recognizer);
}

// Added: the double tap's action. Flips only in the modes that have a front camera (0, 1, 4, 5),
// by tapping the host's own flip button.
void flipCamera(id self, SEL, id) {
  constexpr unsigned kFlippableModes = 0x33;
  const Ref<Object> bottomBar = send<Ref<Object>>(self, msg::_bottomBar);
  const NSInteger mode = send(send<Ref<Object>>(bottomBar, msg::modeDial), msg::selectedMode);
  if (mode < 0 || mode > 5 || !((kFlippableModes >> mode) & 1)) return;
  send(send<Ref<Object>>(bottomBar, msg::flipButton), msg::sendActionsForControlEvents,
       uikit::UIControlEventTouchUpInside);
}

constexpr char kHDRButton[] = "CAMHDRButton";
constexpr char kViewfinder[] = "CAMViewfinderViewController";

const std::array kFlags{
    FlagSource<State>{store::key::kUserSetAlwaysHDROn, &State::alwaysHDR},
    FlagSource<State>{store::key::kUserWantsFlashWarning, &State::flashWarning},
    FlagSource<State>{store::key::kUserRequestsTapTapFlip, &State::doubleTapFlip},
};

const std::array kSteps{
    hookStep<&State::setHDRMode, &forcedOn<&State::setHDRMode, long>>(kHDRButton, msg::setHDRMode),
    hookStep<&State::setAllowsAutomaticHDRMode, &forcedOn<&State::setAllowsAutomaticHDRMode, BOOL>>(
        kHDRButton, msg::setAllowsAutomaticHDRMode),
    hookStep<&State::setViewfinderHDRMode, &forcedOn<&State::setViewfinderHDRMode, long>>(kViewfinder,
                                                                                          msg::_setHDRMode),
    hookStep<&State::captureStillImage, &captureStillImage>(kViewfinder,
                                                            msg::_captureStillImageWithRequest_error),
    hook_scheme::addMethodStep<&askBeforeFlash>(kViewfinder, msg::vlu_doYouReallyWantToUseFlash),
    hookStep<&State::loadView, &loadView>(kViewfinder, msg::loadView),
    hook_scheme::addMethodStep<&flipCamera>(kViewfinder, msg::flipCamera),
    hook_scheme::reloadObserverStep(),
};

const std::array kExports{hook_scheme::exportedVariable<&State::shouldTake>("kShouldTake")};

const hook_scheme::HookLibrary<State> kLibrary{
    store::WhenAbsent::Keep, kFlags, {}, kSteps, kExports, store::notification::kSettingsCamera,
};

}  // namespace
}  // namespace velumo_camera

device::LibraryImage velumoCameraLibrary() {
  return {"Velumo_Camera",
          {device::kCameraBundleId},
          &hook_scheme::constructHookLibrary<velumo_camera::kLibrary>};
}
