// The one way to say what a simulated device has, for the command-line device and every test that
// boots one. The defaults are the device the command line runs: a phone with a haptic engine, the
// four apps, the home-screen component in SpringBoard, and all of Velumo installed with the files it
// and the apps read; a test names only where its device differs.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/device/device.h"

namespace drivers {

// What is installed on the device, each with the files it reads.
struct Installed {
  bool settingsBundle = true;  // Velumo, and the Flipswitch library whose switches its pages list
  bool hookLibraries = true;   // Velumo_Phone, Velumo_Camera, Velumo_UIKit, and the images they share
  bool quickEdit = true;       // Velumo_QE and its images
  bool systemFiles = true;     // what a real device has: the apps' artwork, SpringBoard's strings

  static constexpr Installed nothing() { return {false, false, false, false}; }
};

struct DeviceSetup {
  bool pad = false;                 // an iPad (its idiom and screen) instead of a phone
  bool tapticEngine = true;         // UIDevice has its private haptic engine
  bool standardApps = true;         // Settings, SpringBoard, Camera and Phone
  bool homeScreenComponent = true;  // SpringBoard runs the component that has the preference manager
  bool wallpaperEffectView = true;  // SpringBoard has its wallpaper effect view class
  std::vector<device::Framework> springBoardFrameworks = {};  // set up last in SpringBoard
  std::vector<device::AppDefinition> moreApps = {};           // apps beside the standard ones
  std::vector<device::Framework> frameworksInEveryApp = {};   // set up last in every app, the above too
  Installed installed = {};
  // NotFlushed for a device whose folder is removed at the end of its run: it flushes nothing.
  foundation::Durability durability = foundation::Durability::Flushed;
};

device::DeviceOptions deviceOptions(const std::filesystem::path& root, const DeviceSetup& setup = {});

// A Settings app that sets up `framework` alone, for a test of the list framework with its own
// classes (with `.standardApps = false`).
device::AppDefinition bareSettingsApp(device::Framework framework);

}  // namespace drivers
