// The Settings app's screen for the scenario language: the page on top of its navigation stack
// (title, then one line per row), then what is shown over it: an alert or sheet, an alert view
// (the entry and error boxes), or the colour alert.
#pragma once

#include <ostream>
#include <string_view>

#include "platform/preferences/list_controller.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/collection_view.h"

namespace device_tool {

void printSettingsScreen(std::ostream& out);

// The settings page on top of the Settings app's stack (run with the Settings process current);
// null when the top is not a settings page.
objc::Ref<preferences::PSListController> topSettingsPage();
// The grid of the screen on top of the Settings app's stack (the backdrop style picker), or null.
objc::Ref<uikit::UICollectionView> topSettingsGrid();
// The alert or sheet the Settings app shows, or null.
objc::Ref<uikit::UIAlertController> shownSettingsAlert();
// Whether anything modal (an alert, a sheet, an alert view, the colour alert) covers the page.
bool settingsModalShown();
// Presses the button titled `title` of what is shown on top; false when nothing is shown.
// `found` tells whether the shown alert has such a button.
bool pressSettingsAlertButton(std::string_view title, bool& found);

}  // namespace device_tool
