/*
 * Runs the Camera app inside its process and offers a person's actions and a readout of the
 * visible state. Launch creates the viewfinder and stores it in a record local to the current
 * runtime; later calls find it there, so they need the Camera process to be current. The actions
 * go through one helper that reports false when there is no viewfinder. The readout gathers its
 * values straight from the controls and the controller and changes none of them.
 */
#include "platform/hosts/camera_app.h"

#include "platform/objc/runtime.h"
#include "platform/uikit/alert_controller.h"

namespace hosts {

namespace {

struct CameraApp {
  Ref<CAMViewfinderViewController> viewfinder;
};

// The record belongs to the current runtime, so there must be one; cameraViewfinder() checks for
// that before it calls this.
CameraApp& cameraApp() {
  return objc::Runtime::current()->local<CameraApp>();
}

// Null when nothing is presented and also when what is presented is not an alert, so callers need
// one test for both.
Ref<uikit::UIAlertController> shownAlert(CAMViewfinderViewController& viewfinder) {
  return objc::ref_dynamic_cast<uikit::UIAlertController>(viewfinder.presentedViewController());
}

std::string text(const foundation::NSString* string) {
  return string ? string->utf8() : std::string();
}

// Runs `action` on the viewfinder, if the app has one.
template <class F>
bool withViewfinder(F&& action) {
  // Holds its own reference while the action runs, so the viewfinder outlives the call even if the
  // action makes the app let go of it.
  const Ref<CAMViewfinderViewController> viewfinder = cameraViewfinder();
  if (!viewfinder) return false;
  return action(*viewfinder);
}

}  // namespace

void setUpCameraApp(device::Process&) {
  objc::Runtime::current()->addClasses(cameraClasses());
}

void cameraDidFinishLaunching(device::Process&) {
  CameraApp& camera = cameraApp();
  camera.viewfinder = uikit::UIViewController::makeOf<CAMViewfinderViewController>();
  // Asking for the view makes the controller load it, which creates the bottom bar, the preview
  // and the HDR button that the actions below look for.
  camera.viewfinder->view();
}

Ref<CAMViewfinderViewController> cameraViewfinder() {
  return objc::Runtime::current() ? cameraApp().viewfinder : nullptr;
}

bool cameraSetFlash(bool on) {
  return withViewfinder([&](CAMViewfinderViewController& viewfinder) {
    viewfinder.captureController()->setFlashActive(on);
    return true;
  });
}

bool cameraSelectMode(NSInteger mode) {
  return withViewfinder([&](CAMViewfinderViewController& viewfinder) {
    const Ref<CAMBottomBar> bar = viewfinder.bottomBar();
    if (!bar) return false;
    bar->modeDial()->setSelectedMode(mode);
    return true;
  });
}

bool cameraChooseHDRMode(NSInteger mode) {
  return withViewfinder([&](CAMViewfinderViewController& viewfinder) {
    // chooseHDRMode() uses the HDR button without a check, so a viewfinder that has not built one
    // is turned away here.
    if (!viewfinder.hdrButton()) return false;
    viewfinder.chooseHDRMode(mode);
    return true;
  });
}

bool cameraCapture() {
  return withViewfinder([](CAMViewfinderViewController& viewfinder) {
    viewfinder.pressShutter();
    return true;
  });
}

bool cameraDoubleTap() {
  return withViewfinder([](CAMViewfinderViewController& viewfinder) {
    const Ref<CAMPreviewViewController> preview = viewfinder.previewController();
    if (!preview) return false;
    preview->view()->simulateTaps(2);
    return true;
  });
}

bool cameraPressAlertAction(std::string_view title) {
  return withViewfinder([&](CAMViewfinderViewController& viewfinder) {
    const Ref<uikit::UIAlertController> alert = shownAlert(viewfinder);
    // False both when no alert is shown and when the alert has no action with this title.
    return alert && alert->pressActionTitled(title);
  });
}

CameraReadout cameraReadout() {
  CameraReadout readout;
  const Ref<CAMViewfinderViewController> viewfinder = cameraViewfinder();
  // Without a viewfinder the readout keeps its default values, which look the same as a camera at
  // rest in mode 0.
  if (!viewfinder) return readout;
  // The button's own values are read apart from the viewfinder's HDR mode below, so a difference
  // between what the two received stays visible.
  if (const Ref<CAMHDRButton> button = viewfinder->hdrButton()) {
    readout.hdrMode = button->hdrMode();
    readout.allowsAutomaticHDR = button->allowsAutomaticHDRMode();
  }
  readout.viewfinderHDRMode = viewfinder->viewfinderHDRMode();
  readout.flash = viewfinder->captureController()->isFlashActive();
  if (const Ref<CAMBottomBar> bar = viewfinder->bottomBar()) readout.mode = bar->modeDial()->selectedMode();
  readout.facing = viewfinder->facing();
  readout.pictures = viewfinder->pictureCount();
  // The optional stays empty when no alert is shown, which sets that case apart from an alert with
  // an empty title and message.
  if (const Ref<uikit::UIAlertController> alert = shownAlert(*viewfinder)) {
    AlertReadout shown{text(alert->title().get()), text(alert->message().get()), {}};
    for (const Ref<uikit::UIAlertAction>& action : alert->actions())
      shown.actions.push_back(text(action->title().get()));
    readout.alert = std::move(shown);
  }
  return readout;
}

}  // namespace hosts
