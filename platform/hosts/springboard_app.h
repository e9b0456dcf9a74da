// SpringBoard as a device runs it: from boot, never suspended. At launch it lays out its home
// screen: a page of app icons and a folder, and a dock. What a person does there (editing mode on
// and off, an icon moved into the dock, a touch on an icon's extra box) goes through the icon
// classes' own methods, so a library's hooks take part.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/springboard_classes.h"

namespace device {
class Process;
}

namespace hosts {

// The framework: registers SpringBoard's classes into the launching process (after UIKit).
void setUpSpringBoard(device::Process& process);
// The same on a SpringBoard that lacks `SBWallpaperEffectView`.
void setUpSpringBoardWithoutWallpaperEffects(device::Process& process);
// The home screen's start-up, with the process current: icons, their views, the lists laid out.
void springBoardDidFinishLaunching(device::Process& process);

// Run with the SpringBoard process current.
// The view of the home-screen icon named `name`, or nil.
Ref<SBIconView> springBoardIconView(std::string_view name);
// The lists lay their icons out again.
void relayoutHomeScreen();
// Moves the icon into the dock, keeping its view, and lays the lists out; false when there is no
// such icon outside the dock.
bool moveIconToDock(std::string_view name);
// A box on the icon view besides SpringBoard's own delete box (a library's), or nil.
Ref<SBCloseBoxView> extraBox(SBIconView* view);

// What the home screen shows, icon by icon, in list order (page, then dock).
struct IconReadout {
  std::string name;
  bool folder = false;
  bool dock = false;
  bool extraBox = false;
  CGFloat labelAlpha = 1;
};
std::vector<IconReadout> homeScreenReadout();

}  // namespace hosts
