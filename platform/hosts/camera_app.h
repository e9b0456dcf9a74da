// The Camera app as a device runs it: at launch it makes its viewfinder and loads its view. A person
// can turn the flash on or off, pick a capture mode, pick an HDR mode, press the shutter, double-tap
// the preview, and answer an alert shown on the viewfinder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/camera_classes.h"

namespace device {
class Process;
}

namespace hosts {

// The app's framework: registers its classes into the launching process (after UIKit).
void setUpCameraApp(device::Process& process);
// The app's start-up, with its process current.
void cameraDidFinishLaunching(device::Process& process);

// The running Camera process's viewfinder; null before it launched.
Ref<CAMViewfinderViewController> cameraViewfinder();

// What a person does, in the running Camera process. False when it could not be done (no
// viewfinder, no alert, no such action).
bool cameraSetFlash(bool on);
bool cameraSelectMode(NSInteger mode);
bool cameraChooseHDRMode(NSInteger mode);
bool cameraCapture();
// Two taps on the preview: fires the recognizers on it that need two taps.
bool cameraDoubleTap();
// Presses the action with that title on the alert shown on the viewfinder.
bool cameraPressAlertAction(std::string_view title);

struct AlertReadout {
  std::string title;
  std::string message;
  std::vector<std::string> actions;  // titles, in order
};

struct CameraReadout {
  NSInteger hdrMode = 0;            // what the HDR button shows: the value its setHDRMode: received
  bool allowsAutomaticHDR = false;  // what its setAllowsAutomaticHDRMode: received
  NSInteger viewfinderHDRMode = 0;  // what the viewfinder's _setHDRMode: received
  bool flash = false;
  NSInteger mode = 0;
  CameraFacing facing = CameraFacing::Back;
  int pictures = 0;
  std::optional<AlertReadout> alert;  // the alert shown on the viewfinder, if any
};
CameraReadout cameraReadout();

}  // namespace hosts
