#include "platform/device/app_catalogue.h"

#include "platform/device/device.h"
#include "platform/hosts/camera_app.h"
#include "platform/hosts/phone_app.h"
#include "platform/hosts/settings_app.h"
#include "platform/preferences/preferences.h"
#include "platform/uikit/uikit.h"

namespace device {

void setUpUIKit(Process& process) {
  process.runtime().addClasses(uikit::uikitClasses());
  const Screen& screen = process.device().screen();
  uikit::configureDevice({static_cast<uikit::UIUserInterfaceIdiom>(process.device().idiom()),
                          {{0, 0}, {screen.width, screen.height}},
                          screen.scale});
}

void setUpPreferencesFramework(Process& process) {
  process.runtime().addClasses(preferences::preferencesClasses());
}

std::vector<AppDefinition> defaultApps() {
  const Framework uikit{"UIKit", &setUpUIKit};
  const Framework preferencesFramework{"Preferences", &setUpPreferencesFramework};
  // bundle identifier, name, links UIKit, frameworks after Foundation, keeps running in background,
  // start-up, coming to the front
  return {
      {kSettingsBundleId,
       "Settings",
       true,
       {uikit, preferencesFramework, {"Settings", &hosts::setUpSettingsApp}},
       false,
       &hosts::settingsDidFinishLaunching},
      {kSpringBoardBundleId, "SpringBoard", true, {}, true, {}},
      {kCameraBundleId,
       "Camera",
       true,
       {uikit, {"Camera", &hosts::setUpCameraApp}},
       false,
       &hosts::cameraDidFinishLaunching},
      {kPhoneBundleId,
       "Phone",
       true,
       {uikit, {"MobilePhone", &hosts::setUpPhoneApp}},
       false,
       &hosts::phoneDidFinishLaunching,
       &hosts::phoneDidBecomeActive},
  };
}

std::string appBundlePath(const AppDefinition& app) {
  static const std::pair<const char*, const char*> kKnown[] = {
      {kSettingsBundleId, "/Applications/Preferences.app"},
      {kSpringBoardBundleId, "/System/Library/CoreServices/SpringBoard.app"},
      {kCameraBundleId, "/Applications/Camera.app"},
      {kPhoneBundleId, "/Applications/MobilePhone.app"},
  };
  for (const auto& [identifier, path] : kKnown)
    if (app.bundleIdentifier == identifier) return path;
  return "/Applications/" + app.displayName + ".app";
}

void AppCatalogue::add(AppDefinition app) {
  for (AppDefinition& existing : apps_) {
    if (existing.bundleIdentifier == app.bundleIdentifier) {
      existing = std::move(app);
      return;
    }
  }
  apps_.push_back(std::move(app));
}

const AppDefinition* AppCatalogue::find(std::string_view bundleIdentifier) const {
  for (const AppDefinition& app : apps_)
    if (app.bundleIdentifier == bundleIdentifier) return &app;
  return nullptr;
}

}  // namespace device
