/*
 * Defines the Camera app's classes for the Objective-C runtime and the behaviour of its
 * viewfinder. Each definition binds selectors to C++ methods, so a message sent by selector ends
 * in the method listed for it. Loading the view builds the preview, the bottom bar and the HDR
 * button, and then applies the saved HDR mode. A new choice takes the same path and is also
 * written to the app's preferences, from which the next launch reads it. The capture controller is
 * made earlier, during initialisation.
 */
#include "platform/hosts/camera_classes.h"

#include "platform/corefoundation/preferences.h"
#include "platform/device/app_catalogue.h"
#include "platform/uikit/screen.h"

namespace hosts {

using coregraphics::CGRectMake;
using objc::method;

namespace {
// Where the app keeps the user's HDR choice between launches: its own preference domain.
constexpr const char* kHDRModeKey = "HDRMode";

NSInteger savedHDRMode() {
  Ref<Object> saved = corefoundation::CFPreferencesCopyAppValue(kHDRModeKey, device::kCameraBundleId);
  // The cast gives null both for a missing value and for one that is not a number, so either case
  // falls back to mode 0.
  auto* number = dynamic_cast<foundation::NSNumber*>(saved.get());
  return number ? number->integerValue() : 0;
}

void saveHDRMode(NSInteger mode) {
  corefoundation::CFPreferencesSetAppValue(kHDRModeKey, foundation::NSNumber::numberWithInteger(mode).get(),
                                           device::kCameraBundleId);
  // Setting the value and writing it out are separate steps in CFPreferences; synchronizing asks
  // for the write now instead of at some later point.
  corefoundation::CFPreferencesAppSynchronize(device::kCameraBundleId);
}
}  // namespace

objc::ClassDefinition CAMCaptureController::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<CAMCaptureController>,
          {method<&CAMCaptureController::isFlashActiveImpl>(msg::isFlashActive)},
          {}};
}

objc::ClassDefinition CAMPreviewViewController::definition() {
  // No methods of its own are listed, so its instances answer messages with what UIViewController
  // provides.
  return {kClassName, "UIViewController", &objc::makeInstance<CAMPreviewViewController>, {}, {}};
}

objc::ClassDefinition CAMModeDial::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<CAMModeDial>,
          {method<&CAMModeDial::selectedModeImpl>(msg::selectedMode),
           method<&CAMModeDial::setSelectedModeImpl>(msg::setSelectedMode)},
          {}};
}

void CAMBottomBar::setParts(CAMModeDial* dial, uikit::UIButton* flipButton) {
  modeDial_ = dial;
  flipButton_ = flipButton;
  addSubview(dial);
  addSubview(flipButton);
}

objc::ClassDefinition CAMBottomBar::definition() {
  return {
      kClassName,
      "UIView",
      &objc::makeInstance<CAMBottomBar>,
      {method<&CAMBottomBar::modeDial>(msg::modeDial), method<&CAMBottomBar::flipButton>(msg::flipButton)},
      {}};
}

objc::ClassDefinition CAMHDRButton::definition() {
  return {kClassName,
          "UIButton",
          &objc::makeInstance<CAMHDRButton>,
          {method<&CAMHDRButton::setHDRModeImpl>(msg::setHDRMode),
           method<&CAMHDRButton::setAllowsAutomaticHDRModeImpl>(msg::setAllowsAutomaticHDRMode)},
          {}};
}

CAMViewfinderViewController::CAMViewfinderViewController() = default;
CAMViewfinderViewController::~CAMViewfinderViewController() = default;

Ref<Object> CAMViewfinderViewController::initWithNibName(const foundation::NSString* nibName,
                                                         Object* bundle) {
  // The lookup starts above this class. An ordinary send of the same selector would come back to
  // this method and recurse.
  Ref<Object> self =
      objc::sendSuper<Ref<Object>>(objc::classOf<CAMViewfinderViewController>(), this,
                                   msg::initWithNibName_bundle, uikit::sendable(nibName), bundle);
  // Made here and not in buildViewfinder(), so the flash state can be reached before the view is
  // loaded.
  captureController_ = objc::alloc<CAMCaptureController>();
  return self;
}

// Registered as loadView, so it runs when the view is first needed. It has to finish with
// setView(), and it must not ask for this controller's own view before then, as that would start
// loading again.
void CAMViewfinderViewController::buildViewfinder() {
  using namespace uikit;
  const CGRect screen = UIScreen::mainScreen()->bounds();
  const CGFloat width = screen.size.width;
  const CGFloat height = screen.size.height;
  const Ref<UIView> root = UIView::make(screen);

  preview_ = makeOf<CAMPreviewViewController>();
  root->addSubview(preview_->view().get());

  // The bar takes the bottom 120 points. On a 320 by 568 screen it starts at y = 448, with the
  // dial across its top 40 points and the flip button at x = 260, y = 50 inside it, 10 points from
  // the right edge.
  bottomBar_ = makeView<CAMBottomBar>(CGRectMake(0, height - 120, width, 120));
  const Ref<CAMModeDial> dial = makeView<CAMModeDial>(CGRectMake(0, 0, width, 40));
  const Ref<UIButton> flipButton = UIButton::buttonWithType(UIButton::System);
  flipButton->setFrame(CGRectMake(width - 60, 50, 50, 50));
  // The button sends this selector to the controller on release; definition() binds it to
  // flipButtonTapped(), so the two places must name the same one.
  flipButton->addTarget(this, msg::_handleFlipButtonReleased.sel(), UIControlEventTouchUpInside);
  bottomBar_->setParts(dial.get(), flipButton.get());
  root->addSubview(bottomBar_.get());

  // Has to exist before the saved mode is applied at the end, because applyHDRMode() uses the
  // button without a check.
  hdrButton_ = makeView<CAMHDRButton>(CGRectMake(10, 10, 60, 30));
  root->addSubview(hdrButton_.get());
  setView(root.get());
  // The app restores the user's last choice through the same setters as a new choice.
  applyHDRMode(savedHDRMode());
}

// Saves as well as applies. Restoring at load calls applyHDRMode() alone, so opening the app does
// not rewrite the preference.
void CAMViewfinderViewController::chooseHDRMode(NSInteger mode) {
  applyHDRMode(mode);
  saveHDRMode(mode);
}

void CAMViewfinderViewController::applyHDRMode(NSInteger mode) {
  constexpr NSInteger kAutomatic = 2;
  hdrButton_->setHDRMode(mode);
  // True for mode 2 and false for the others, so going from 2 to 1 also withdraws the automatic
  // setting.
  hdrButton_->setAllowsAutomaticHDRMode(mode == kAutomatic);
  // Sent as a message and not called directly, so it reaches whichever implementation the runtime
  // holds for the selector at that moment.
  objc::send<void>(this, msg::_setHDRMode, mode);
}

void CAMViewfinderViewController::captureWithCurrentSettings() {
  id error = nullptr;
  // Passes no request and goes through the runtime, so the picture is counted by the method bound
  // to this selector, which by definition() is captureWithRequest().
  objc::send<BOOL>(this, msg::_captureStillImageWithRequest_error, static_cast<id>(nullptr), &error);
}

BOOL CAMViewfinderViewController::captureWithRequest(id, id*) {
  // A capture is just a count: the request and the error pointer are left untouched, and the
  // answer is success each time.
  ++pictures_;
  return objc::YES;
}

void CAMViewfinderViewController::flipButtonTapped(id) {
  facing_ = facing_ == CameraFacing::Back ? CameraFacing::Front : CameraFacing::Back;
}

objc::ClassDefinition CAMViewfinderViewController::definition() {
  using C = CAMViewfinderViewController;
  return {kClassName,
          "UIViewController",
          &objc::makeInstance<C>,
          {
              method<&C::initWithNibName>(msg::initWithNibName_bundle),
              method<&C::buildViewfinder>(msg::loadView),
              method<&C::setHDRModeImpl>(msg::_setHDRMode),
              method<&C::captureWithCurrentSettings>(msg::_captureStillImageWithCurrentSettings),
              method<&C::captureWithRequest>(msg::_captureStillImageWithRequest_error),
              method<&C::captureController>(msg::_captureController),
              method<&C::previewController>(msg::_previewViewController),
              method<&C::bottomBar>(msg::_bottomBar),
              method<&C::flipButtonTapped>(msg::_handleFlipButtonReleased),
          },
          {}};
}

std::vector<objc::ClassDefinition> cameraClasses() {
  // None of these classes names another in the list as its superclass, so their order here is
  // free. Their superclasses come from Foundation and UIKit, which have to be registered first.
  return {CAMCaptureController::definition(), CAMPreviewViewController::definition(),
          CAMModeDial::definition(),          CAMBottomBar::definition(),
          CAMHDRButton::definition(),         CAMViewfinderViewController::definition()};
}

}  // namespace hosts
