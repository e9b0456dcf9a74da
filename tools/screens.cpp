/*
 * Chooses a printer by the front app's bundle identifier and runs it inside that app's process.
 * The Phone and Camera printers here turn a readout into lines of text, while Settings and the
 * home screen have printers of their own. With no app in front, nothing is printed and the answer
 * is false.
 */
#include "tools/screens.h"

#include <string>

#include "platform/hosts/camera_app.h"
#include "platform/hosts/phone_app.h"
#include "tools/drivers/escaped_text.h"
#include "tools/settings_screen.h"
#include "tools/springboard_screen.h"
#include "tools/system_ui_steps.h"

namespace device_tool {

namespace {

void printAlert(const hosts::AlertReadout& alert, std::ostream& out) {
  out << "alert " << drivers::quotedText(alert.title) << "\n";
  out << "message " << drivers::quotedText(alert.message) << "\n";
  for (const std::string& action : alert.actions) out << "action " << drivers::quotedText(action) << "\n";
}

void printPhone(std::ostream& out) {
  const hosts::PhoneReadout readout = hosts::phoneReadout();
  for (hosts::PhoneTab tab : readout.tabs) out << "tab \"" << hosts::phoneTabName(tab) << "\"\n";
  for (hosts::CallKind kind : readout.recents) out << "recents \"" << hosts::callKindName(kind) << "\"\n";
}

void printCamera(std::ostream& out) {
  const hosts::CameraReadout readout = hosts::cameraReadout();
  out << "hdr = " << readout.hdrMode << "\n";
  out << "flash = " << (readout.flash ? "on" : "off") << "\n";
  out << "mode = " << readout.mode << "\n";
  out << "facing = " << (readout.facing == hosts::CameraFacing::Front ? "front" : "back") << "\n";
  out << "pictures = " << readout.pictures << "\n";
  if (readout.alert) printAlert(*readout.alert, out);
}

}  // namespace

bool printScreen(device::Device& device, std::ostream& out) {
  device::Process* front = device.frontmost();
  if (!front) return false;
  // The printers are given no process, so what they read has to come from the one they run in: the
  // front app's.
  front->run([&] {
    const std::string& app = front->bundleIdentifier();
    if (app == device::kSettingsBundleId)
      printSettingsScreen(out);
    else if (app == device::kPhoneBundleId)
      printPhone(out);
    else if (app == device::kCameraBundleId)
      printCamera(out);
    else if (app == device::kSpringBoardBundleId)
      printSpringBoardScreen(out);
    // Stands outside the chain, so it also runs for an app that has no printer above; the answer
    // is true for such an app too.
    printKeyboard(out);
  });
  return true;
}

}  // namespace device_tool
