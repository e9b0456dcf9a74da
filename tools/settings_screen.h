// The Settings app's screen for the scenario language: the page on top of its navigation stack
// (title, then one line per row), then any alert or sheet it shows.
#pragma once

#include <ostream>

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

}  // namespace device_tool
