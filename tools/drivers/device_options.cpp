/*
 * Translates a DeviceSetup into the options a device is started with. The app list is put together
 * first, with the extra frameworks placed in it, and then the installed parts add their bundles,
 * libraries and files. Each installed part has its own switch, so a test can drop one and keep the
 * others.
 */
#include "tools/drivers/device_options.h"

#include "home_screen_component/preference_manager.h"
#include "hooks/camera/library.h"
#include "hooks/phone/library.h"
#include "hooks/uikit/library.h"
#include "platform/hosts/apps.h"
#include "platform/hosts/system_files.h"
#include "platform/outside/flipswitch_panel.h"
#include "quickedit/library.h"
#include "settings/bundle.h"
#include "store/shared_resources.h"

namespace drivers {

namespace {

std::vector<device::AppDefinition> apps(const DeviceSetup& setup) {
  std::vector<device::AppDefinition> apps;
  // The home-screen component, the wallpaper view and springBoardFrameworks count only inside this
  // branch; without the standard apps those settings have no effect.
  if (setup.standardApps) {
    hosts::StandardAppsOptions options{.wallpaperEffectView = setup.wallpaperEffectView};
    if (setup.homeScreenComponent)
      options.extraSpringBoardFrameworks.push_back(home_screen_component::homeScreenComponent());
    // Appended after the home-screen component, so a framework given by the setup comes later in
    // the list than the component.
    options.extraSpringBoardFrameworks.insert(options.extraSpringBoardFrameworks.end(),
                                              setup.springBoardFrameworks.begin(),
                                              setup.springBoardFrameworks.end());
    apps = hosts::standardApps(options);
  }
  apps.insert(apps.end(), setup.moreApps.begin(), setup.moreApps.end());
  // Runs after moreApps has joined the list, so those apps get the shared frameworks too, each
  // behind the ones it already has. An app with frameworks A and B and a shared C ends with A, B,
  // C.
  for (device::AppDefinition& app : apps)
    app.frameworks.insert(app.frameworks.end(), setup.frameworksInEveryApp.begin(),
                          setup.frameworksInEveryApp.end());
  return apps;
}

}  // namespace

device::DeviceOptions deviceOptions(const std::filesystem::path& root, const DeviceSetup& setup) {
  device::DeviceOptions options;
  options.root = root;
  if (setup.pad) {
    options.idiom = device::Idiom::Pad;
    options.screen = {768, 1024, 2};
  }
  options.tapticEngine = setup.tapticEngine;
  options.durability = setup.durability;
  options.apps = apps(setup);

  const Installed& installed = setup.installed;
  if (installed.systemFiles) options.files.push_back(hosts::systemFiles());
  if (installed.settingsBundle) options.bundles = {velumo::velumoBundle(), outside::flipswitchLibrary()};
  // The loader takes the libraries in name order, whatever order they are installed in.
  if (installed.quickEdit) {
    // Added together with its resources under one condition, so the library is not installed
    // without the images it reads.
    options.libraries.push_back(velumoQuickEditLibrary());
    options.files.push_back(velumoQuickEditResources());
  }
  if (installed.hookLibraries) {
    options.libraries.insert(options.libraries.end(),
                             {velumoPhoneLibrary(), velumoCameraLibrary(), velumoUIKitLibrary()});
    // Depends on hookLibraries alone: with quickEdit on and hookLibraries off, the shared images
    // are left out.
    options.files.push_back(store::sharedResourceFiles());
  }
  return options;
}

// Meant for `moreApps`, where it still receives whatever frameworksInEveryApp holds, after
// `framework`.
device::AppDefinition bareSettingsApp(device::Framework framework) {
  device::AppDefinition app;
  app.bundleIdentifier = device::kSettingsBundleId;
  app.displayName = "Settings";
  app.frameworks = {framework};
  return app;
}

}  // namespace drivers
