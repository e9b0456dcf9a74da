// The Camera app's own classes that a library hooks or drives: the viewfinder controller with its
// capture path (shutter -> `_captureStillImageWithCurrentSettings` ->
// `_captureStillImageWithRequest:error:`, a YES adds a picture), its capture controller (flash),
// preview, bottom bar (mode dial, flip button) and HDR button.
#pragma once

#include "platform/hosts/messages.h"
#include "platform/uikit/control.h"
#include "platform/uikit/view_controller.h"

namespace hosts {

using foundation::BOOL;
using foundation::NSInteger;
using objc::id;
using objc::Object;
using objc::Ref;

// Whether the flash will fire with the next still picture.
class CAMCaptureController : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "CAMCaptureController";

  BOOL isFlashActive() { return objc::send<BOOL>(this, msg::isFlashActive); }
  void setFlashActive(BOOL active) { flashActive_ = active; }

  static objc::ClassDefinition definition();

 private:
  BOOL isFlashActiveImpl() const { return flashActive_; }
  BOOL flashActive_ = objc::NO;
};

// The live picture from the camera.
class CAMPreviewViewController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "CAMPreviewViewController";
  static objc::ClassDefinition definition();
};

// The capture modes (0 to 5); the selected one is what the shutter takes.
class CAMModeDial : public uikit::UIView {
 public:
  static constexpr const char* kClassName = "CAMModeDial";

  NSInteger selectedMode() { return objc::send<NSInteger>(this, msg::selectedMode); }
  void setSelectedMode(NSInteger mode) { objc::send<void>(this, msg::setSelectedMode, mode); }

  static objc::ClassDefinition definition();

 private:
  NSInteger selectedModeImpl() const { return mode_; }
  void setSelectedModeImpl(NSInteger mode) { mode_ = mode; }
  NSInteger mode_ = 0;
};

// The bar under the preview: the mode dial and the button that flips between the cameras.
class CAMBottomBar : public uikit::UIView {
 public:
  static constexpr const char* kClassName = "CAMBottomBar";

  Ref<CAMModeDial> modeDial() const { return modeDial_; }
  Ref<uikit::UIButton> flipButton() const { return flipButton_; }
  void setParts(CAMModeDial* dial, uikit::UIButton* flipButton);

  static objc::ClassDefinition definition();

 private:
  Ref<CAMModeDial> modeDial_;
  Ref<uikit::UIButton> flipButton_;
};

// The HDR control: shows the mode it was last given.
class CAMHDRButton : public uikit::UIButton {
 public:
  static constexpr const char* kClassName = "CAMHDRButton";

  void setHDRMode(NSInteger mode) { objc::send<void>(this, msg::setHDRMode, mode); }
  void setAllowsAutomaticHDRMode(BOOL allows) {
    objc::send<void>(this, msg::setAllowsAutomaticHDRMode, allows);
  }
  NSInteger hdrMode() const { return mode_; }
  BOOL allowsAutomaticHDRMode() const { return allowsAutomatic_; }

  static objc::ClassDefinition definition();

 private:
  void setHDRModeImpl(NSInteger mode) { mode_ = mode; }
  void setAllowsAutomaticHDRModeImpl(BOOL allows) { allowsAutomatic_ = allows; }
  NSInteger mode_ = 0;
  BOOL allowsAutomatic_ = objc::NO;
};

enum class CameraFacing { Back, Front };

class CAMViewfinderViewController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "CAMViewfinderViewController";

  // What a person does with the app. Each goes through the host's own messages.
  // Picks an HDR mode (0 off, 1 on, 2 automatic): the button's two setters, then the viewfinder's.
  // The app keeps the choice and restores it the same way when the viewfinder loads next.
  void chooseHDRMode(NSInteger mode);
  // The shutter.
  void pressShutter() { objc::send<void>(this, msg::_captureStillImageWithCurrentSettings); }

  Ref<CAMCaptureController> captureController() const { return captureController_; }
  Ref<CAMPreviewViewController> previewController() const { return preview_; }
  Ref<CAMBottomBar> bottomBar() const { return bottomBar_; }
  Ref<CAMHDRButton> hdrButton() const { return hdrButton_; }
  NSInteger viewfinderHDRMode() const { return hdrMode_; }
  CameraFacing facing() const { return facing_; }
  int pictureCount() const { return pictures_; }

  CAMViewfinderViewController();
  ~CAMViewfinderViewController() override;
  static objc::ClassDefinition definition();

 private:
  Ref<Object> initWithNibName(const foundation::NSString* nibName, Object* bundle);
  // Builds the viewfinder: the preview's view, the bottom bar with its mode dial and flip button,
  // and the HDR button.
  void buildViewfinder();
  void setHDRModeImpl(NSInteger mode) { hdrMode_ = mode; }
  void applyHDRMode(NSInteger mode);
  void captureWithCurrentSettings();
  BOOL captureWithRequest(id request, id* error);
  void flipButtonTapped(id sender);

  Ref<CAMCaptureController> captureController_;
  Ref<CAMPreviewViewController> preview_;
  Ref<CAMBottomBar> bottomBar_;
  Ref<CAMHDRButton> hdrButton_;
  NSInteger hdrMode_ = 0;
  CameraFacing facing_ = CameraFacing::Back;
  int pictures_ = 0;
};

// Runtime definitions for the Camera process, superclasses first (after UIKit's).
std::vector<objc::ClassDefinition> cameraClasses();

}  // namespace hosts
