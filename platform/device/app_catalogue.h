// The apps the device knows: for each bundle identifier, the frameworks its process registers
// (after Foundation) and whether it links UIKit (which decides what "com.apple.UIKit" filter lists
// load into it). The host apps' own catalogue is hosts::standardApps().
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

class Process;

// A framework as a process sets it up: registers its classes into the process's runtime (and may
// read the device, e.g. the screen). Runs with the process current.
struct Framework {
  const char* name;
  void (*setUp)(Process& process);
};

struct AppDefinition {
  std::string bundleIdentifier;
  std::string displayName;
  bool linksUIKit = true;
  std::vector<Framework> frameworks;
  // SpringBoard runs while other apps are in front; other apps are suspended when they leave it.
  bool keepsRunningInBackground = false;
  // Runs after the libraries are loaded, with the process current: the app's own start-up.
  std::function<void(Process&)> didFinishLaunching;
  // Runs each time the app comes to the front (its first launch included), with the process
  // current, after what it was owed while suspended has been delivered.
  std::function<void(Process&)> didBecomeActive = nullptr;
  // Started when the device boots (the home screen), and in front until another app is launched.
  bool startsAtBoot = false;
  // Runs, with the process current, each time the telephony service string changes.
  std::function<void(Process&)> serviceDidChange = nullptr;
};

inline constexpr const char* kSettingsBundleId = "com.apple.Preferences";
inline constexpr const char* kSpringBoardBundleId = "com.apple.springboard";
inline constexpr const char* kCameraBundleId = "com.apple.camera";
inline constexpr const char* kPhoneBundleId = "com.apple.mobilephone";
inline constexpr const char* kUIKitFilterBundle = "com.apple.UIKit";

// The device folder of the app's own bundle (its main bundle): the system apps' known places,
// else "/Applications/<display name>.app".
std::string appBundlePath(const AppDefinition& app);

class AppCatalogue {
 public:
  explicit AppCatalogue(std::vector<AppDefinition> apps = {}) : apps_(std::move(apps)) {}
  // Adds an app, or replaces the one with the same bundle identifier.
  void add(AppDefinition app);
  const AppDefinition* find(std::string_view bundleIdentifier) const;
  const std::vector<AppDefinition>& apps() const { return apps_; }

 private:
  std::vector<AppDefinition> apps_;
};

}  // namespace device
