/*
 * Builds the catalogue of apps the simulated device can launch, and supplies the setup functions
 * that are defined here for their frameworks. Each catalogue entry stores pointers to setup and
 * start-up functions; building the list calls none of them. When a setup function does run, it
 * receives the launching process and registers classes in that process's runtime. The UIKit setup
 * also passes on the device's idiom, screen and haptics.
 */
#include "platform/hosts/apps.h"

#include "platform/device/device.h"
#include "platform/hosts/camera_app.h"
#include "platform/hosts/phone_app.h"
#include "platform/hosts/settings_app.h"
#include "platform/hosts/springboard_app.h"
#include "platform/hosts/uikit_app.h"
#include "platform/outside/accounts.h"
#include "platform/outside/color_picker.h"
#include "platform/preferences/preferences.h"
#include "platform/uikit/uikit.h"

namespace hosts {

namespace {
void setUpPreferencesFramework(device::Process& process) {
  process.runtime().addClasses(preferences::preferencesClasses());
}
void setUpColorPicker(device::Process& process) {
  outside::registerColorPicker(process.runtime());
}
}  // namespace

void setUpUIKit(device::Process& process) {
  process.runtime().addClasses(uikit::uikitClasses());
  const device::Screen& screen = process.device().screen();
  // The cast carries the idiom over by its number, so the device's enumeration and UIKit's must
  // keep the same values for the same idioms.
  uikit::configureDevice({static_cast<uikit::UIUserInterfaceIdiom>(process.device().idiom()),
                          {{0, 0}, {screen.width, screen.height}},
                          screen.scale,
                          process.device().hasTapticEngine()});
}

std::vector<device::AppDefinition> standardApps(const StandardAppsOptions& options) {
  using namespace device;
  const Framework uikit{"UIKit", &setUpUIKit};
  const Framework preferencesFramework{"Preferences", &setUpPreferencesFramework};
  // Built apart from the other lists because its contents depend on the options: UIKit first, then
  // SpringBoard's own classes in one of two variants, then the extras, which can therefore build
  // on both.
  std::vector<Framework> springBoardFrameworks{
      uikit,
      {"SpringBoard",
       options.wallpaperEffectView ? &setUpSpringBoard : &setUpSpringBoardWithoutWallpaperEffects}};
  springBoardFrameworks.insert(springBoardFrameworks.end(), options.extraSpringBoardFrameworks.begin(),
                               options.extraSpringBoardFrameworks.end());
  // bundle identifier, name, links UIKit, frameworks after Foundation, keeps running in background,
  // start-up, coming to the front
  std::vector<AppDefinition> apps{
      {kSettingsBundleId,
       "Settings",
       true,
       {uikit,
        preferencesFramework,
        {"Accounts", &outside::setUpAccountsFramework},
        {"libcolorpicker", &setUpColorPicker},
        {"Settings", &setUpSettingsApp}},
       false,
       &settingsDidFinishLaunching},
      {kSpringBoardBundleId, "SpringBoard", true, springBoardFrameworks, true, &springBoardDidFinishLaunching,
       nullptr, true},
      {kCameraBundleId,
       "Camera",
       true,
       {uikit, {"Camera", &setUpCameraApp}},
       false,
       &cameraDidFinishLaunching},
      {kPhoneBundleId,
       "Phone",
       true,
       {uikit, {"MobilePhone", &setUpPhoneApp}},
       false,
       &phoneDidFinishLaunching,
       &phoneDidBecomeActive},
  };
  // Done in one pass over the finished list, so an app added above gets the same treatment without
  // a line of its own. Each definition is moved out and replaced by the result.
  for (AppDefinition& app : apps) app = withSystemUI(std::move(app));
  return apps;
}

}  // namespace hosts
