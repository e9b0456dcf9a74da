// The apps of the simulated device: Settings, SpringBoard, Camera and Phone, each with the frameworks
// its process registers after Foundation and its own start-up. Adding a framework to an app, or an
// app, is one line in standardApps().
#pragma once

#include <vector>

#include "platform/device/app_catalogue.h"

namespace hosts {

struct StandardAppsOptions {
  // SpringBoard has its wallpaper effect view class.
  bool wallpaperEffectView = true;
  // Further frameworks SpringBoard sets up after its own classes, such as a home-screen component.
  std::vector<device::Framework> extraSpringBoardFrameworks = {};
};
std::vector<device::AppDefinition> standardApps(const StandardAppsOptions& options = {});

// The UIKit framework: registers UIKit's classes and gives UIKit the device's idiom and screen.
void setUpUIKit(device::Process& process);

}  // namespace hosts
