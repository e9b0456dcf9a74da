#include "platform/device/app_catalogue.h"

namespace device {

std::vector<AppDefinition> defaultApps() {
  // bundle identifier, name, links UIKit, frameworks after Foundation, keeps running in background
  return {
      {kSettingsBundleId, "Settings", true, {}, false, {}},
      {kSpringBoardBundleId, "SpringBoard", true, {}, true, {}},
      {kCameraBundleId, "Camera", true, {}, false, {}},
      {kPhoneBundleId, "Phone", true, {}, false, {}},
  };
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
