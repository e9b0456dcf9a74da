// The Phone app as a device runs it: at launch it makes its application object and tab bar
// controller; each time it comes to the front it builds its tab bar (the host's choices: Favorites,
// Recents and Contacts always, Keypad and Voicemail as the application says) and its Recents list
// (the kinds of calls the application says to show), asking the application every time.
#pragma once

#include <vector>

#include "platform/hosts/phone_classes.h"

namespace device {
class Process;
}

namespace hosts {

// The kinds of calls in the call log, in the order Recents lists them.
enum class CallKind { Cellular, FaceTimeAudio, FaceTimeVideo, ThirdParty };
const char* callKindName(CallKind kind);

// The app's framework: registers its classes into the launching process (after UIKit).
void setUpPhoneApp(device::Process& process);
// The app's start-up, with its process current.
void phoneDidFinishLaunching(device::Process& process);
// The app came to the front, with its process current: tab bar and Recents are built anew.
void phoneDidBecomeActive(device::Process& process);

// What the running Phone process shows.
struct PhoneReadout {
  std::vector<PhoneTab> tabs;
  std::vector<CallKind> recents;  // kinds of calls listed in Recents
};
PhoneReadout phoneReadout();

}  // namespace hosts
