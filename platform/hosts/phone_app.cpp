/*
 * Runs the Phone app's life in one process: class registration, launch, activation and a readout
 * of what it shows. Launch creates the application object and the tab bar controller, and each
 * activation asks the application what to offer and rebuilds the tabs and the Recents list from
 * its answers. The objects and the list live in storage local to the current runtime. Classes must
 * be registered before launch, and an activation before launch does nothing.
 */
#include "platform/hosts/phone_app.h"

#include <array>

#include "platform/objc/runtime.h"

namespace hosts {

namespace {

// The app's objects in one process.
struct PhoneApp {
  // Null until launch; phoneDidBecomeActive takes a null here to mean that launch hasn't run.
  Ref<MobilePhoneApplication> application;
  Ref<PhoneTabBarController> tabBar;
  std::vector<CallKind> recents;
};

PhoneApp& phoneApp() {
  return objc::Runtime::current()->local<PhoneApp>();
}

// The device's call log: one call of each kind.
constexpr std::array kCallLog{CallKind::Cellular, CallKind::FaceTimeAudio, CallKind::FaceTimeVideo,
                              CallKind::ThirdParty};

// Has no default case, so a compiler can warn when a new kind lacks a question. The final false
// covers a value outside the enum.
bool listsKind(MobilePhoneApplication& application, CallKind kind) {
  switch (kind) {
    case CallKind::Cellular:
      return application.showsTelephonyRecents();
    case CallKind::FaceTimeAudio:
      return application.showsFaceTimeAudioRecents();
    case CallKind::FaceTimeVideo:
      return application.showsFaceTimeVideoRecents();
    case CallKind::ThirdParty:
      return application.showsThirdPartyRecents();
  }
  return false;
}

void buildTabBar(PhoneApp& phone) {
  phone.tabBar->showTabs(objc::YES, objc::YES, objc::YES, phone.application->showsPhoneDialer(),
                         phone.application->showsPhoneVoicemail());
}

// Clears first, because this runs at each activation and the kinds would otherwise pile up. With a
// NO for third-party calls, the four logged kinds give three entries.
void buildRecents(PhoneApp& phone) {
  phone.recents.clear();
  for (CallKind kind : kCallLog)
    if (listsKind(*phone.application, kind)) phone.recents.push_back(kind);
}

}  // namespace

const char* callKindName(CallKind kind) {
  switch (kind) {
    case CallKind::Cellular:
      return "Cellular";
    case CallKind::FaceTimeAudio:
      return "FaceTime Audio";
    case CallKind::FaceTimeVideo:
      return "FaceTime Video";
    case CallKind::ThirdParty:
      return "Third Party";
  }
  return "";
}

void setUpPhoneApp(device::Process&) {
  objc::Runtime::current()->addClasses(phoneClasses());
}

void phoneDidFinishLaunching(device::Process&) {
  PhoneApp& phone = phoneApp();
  // Keeps what init returns rather than what alloc returned, since by Objective-C convention init
  // may hand back another object.
  phone.application = objc::ref_cast<MobilePhoneApplication>(
      objc::send<Ref<objc::Object>>(objc::alloc<MobilePhoneApplication>(), msg::init));
  phone.tabBar = uikit::UIViewController::makeOf<PhoneTabBarController>();
}

void phoneDidBecomeActive(device::Process&) {
  PhoneApp& phone = phoneApp();
  if (!phone.application) return;
  buildTabBar(phone);
  buildRecents(phone);
}

// Returns copies, so a later activation doesn't change a readout already taken. Before launch both
// lists are empty.
PhoneReadout phoneReadout() {
  const PhoneApp& phone = phoneApp();
  return {phone.tabBar ? phone.tabBar->tabs() : std::vector<PhoneTab>{}, phone.recents};
}

}  // namespace hosts
