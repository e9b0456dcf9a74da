/*
 * Keeps the apps in a plain list searched from the front by bundle identifier, which add keeps
 * unique, and works out bundle paths.
 */
#include "platform/device/app_catalogue.h"

namespace device {

std::string appBundlePath(const AppDefinition& app) {
  static const std::pair<const char*, const char*> kKnown[] = {
      {kSettingsBundleId, "/Applications/Preferences.app"},
      {kSpringBoardBundleId, "/System/Library/CoreServices/SpringBoard.app"},
      {kCameraBundleId, "/Applications/Camera.app"},
      {kPhoneBundleId, "/Applications/MobilePhone.app"},
  };
  for (const auto& [identifier, path] : kKnown)
    if (app.bundleIdentifier == identifier) return path;
  // A displayName of "Notes" gives "/Applications/Notes.app".
  return "/Applications/" + app.displayName + ".app";
}

void AppCatalogue::add(AppDefinition app) {
  for (AppDefinition& existing : apps_) {
    if (existing.bundleIdentifier == app.bundleIdentifier) {
      // Replaced in its slot, so the app keeps its place in the order apps() gives.
      existing = std::move(app);
      return;
    }
  }
  // Growth may move the elements, so a pointer from find holds only until the next add.
  apps_.push_back(std::move(app));
}

const AppDefinition* AppCatalogue::find(std::string_view bundleIdentifier) const {
  for (const AppDefinition& app : apps_)
    if (app.bundleIdentifier == bundleIdentifier) return &app;
  return nullptr;
}

}  // namespace device
