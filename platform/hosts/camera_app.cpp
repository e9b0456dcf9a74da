#include "platform/hosts/camera_app.h"

#include <charconv>

#include "platform/objc/runtime.h"
#include "platform/uikit/alert_controller.h"

namespace hosts {

namespace {

struct CameraApp {
  Ref<CAMViewfinderViewController> viewfinder;
};

CameraApp& cameraApp() {
  return objc::Runtime::current()->local<CameraApp>();
}

Ref<uikit::UIAlertController> shownAlert(CAMViewfinderViewController& viewfinder) {
  return objc::ref_dynamic_cast<uikit::UIAlertController>(viewfinder.presentedViewController());
}

std::string text(const foundation::NSString* string) {
  return string ? string->utf8() : std::string();
}

// The whole of `digits` as an integer, or nothing.
std::optional<NSInteger> integer(std::string_view digits) {
  NSInteger value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return value;
}

// Runs `action` on the viewfinder, if the app has one.
template <class F>
bool withViewfinder(F&& action) {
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
    return alert && alert->pressActionTitled(title);
  });
}

bool performCameraAction(std::string_view action) {
  auto argument = [&](std::string_view verb) -> std::optional<std::string_view> {
    if (action.size() <= verb.size() || !action.starts_with(verb) || action[verb.size()] != ' ')
      return std::nullopt;
    return action.substr(verb.size() + 1);
  };
  if (action == "flash on") return cameraSetFlash(true);
  if (action == "flash off") return cameraSetFlash(false);
  if (action == "capture") return cameraCapture();
  if (action == "double-tap") return cameraDoubleTap();
  if (auto title = argument("alert")) return cameraPressAlertAction(*title);
  if (auto digits = argument("mode"))
    if (auto mode = integer(*digits)) return cameraSelectMode(*mode);
  if (auto digits = argument("hdr"))
    if (auto mode = integer(*digits)) return cameraChooseHDRMode(*mode);
  return false;
}

CameraReadout cameraReadout() {
  CameraReadout readout;
  const Ref<CAMViewfinderViewController> viewfinder = cameraViewfinder();
  if (!viewfinder) return readout;
  if (const Ref<CAMHDRButton> button = viewfinder->hdrButton()) {
    readout.hdrMode = button->hdrMode();
    readout.allowsAutomaticHDR = button->allowsAutomaticHDRMode();
  }
  readout.viewfinderHDRMode = viewfinder->viewfinderHDRMode();
  readout.flash = viewfinder->captureController()->isFlashActive();
  if (const Ref<CAMBottomBar> bar = viewfinder->bottomBar()) readout.mode = bar->modeDial()->selectedMode();
  readout.facing = viewfinder->facing();
  readout.pictures = viewfinder->pictureCount();
  if (const Ref<uikit::UIAlertController> alert = shownAlert(*viewfinder)) {
    AlertReadout shown{text(alert->title().get()), text(alert->message().get()), {}};
    for (const Ref<uikit::UIAlertAction>& action : alert->actions())
      shown.actions.push_back(text(action->title().get()));
    readout.alert = std::move(shown);
  }
  return readout;
}

std::string describe(const CameraReadout& readout) {
  std::string out = "hdr " + std::to_string(readout.hdrMode) + " (automatic " +
                    (readout.allowsAutomaticHDR ? "yes" : "no") + ", viewfinder " +
                    std::to_string(readout.viewfinderHDRMode) + ")\n";
  out += std::string("flash ") + (readout.flash ? "on" : "off") + "\n";
  out += "mode " + std::to_string(readout.mode) + "\n";
  out += std::string("facing ") + (readout.facing == CameraFacing::Back ? "back" : "front") + "\n";
  out += "pictures " + std::to_string(readout.pictures) + "\n";
  if (!readout.alert) return out + "alert none\n";
  out += "alert \"" + readout.alert->title + "\" \"" + readout.alert->message + "\"";
  for (const std::string& action : readout.alert->actions) out += " [" + action + "]";
  return out + "\n";
}

}  // namespace hosts
