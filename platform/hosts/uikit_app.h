// What every UIKit app does with the system's own user interface: its status bar is redrawn when
// the app comes to the front (after what it was owed while suspended has been delivered) and on
// every service change; a person can raise the keyboard in it, touch keys, and feel the haptics.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/app_catalogue.h"
#include "platform/uikit/status_bar.h"

namespace hosts {

// The app with the status bar's redraw added to its coming to the front and to service changes.
device::AppDefinition withSystemUI(device::AppDefinition app);

// Redraws the running process's status bar from the device's service string and the app it was
// opened from (shown by its display name).
void refreshStatusBar(device::Process& process);
// What the running process's status bar shows; nothing in a process without one.
std::optional<uikit::StatusBarReadout> statusBarReadout();

// Raises the keyboard in the running process (a text field of the app takes focus), unless it is
// up; false in a process without UIKit. Lowering ends editing wherever it is.
bool raiseKeyboard();
void lowerKeyboard();

}  // namespace hosts
