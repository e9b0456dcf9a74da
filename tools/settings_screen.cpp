/*
 * Reads the Settings app's navigation stack and whatever is shown over it, prints both, and
 * presses the buttons of what is shown. The top of the stack is taken either as a settings page or
 * as a screen holding a collection view. Three kinds of alert can cover it, each found by its own
 * lookup, and printing, pressing and the modal check go through the same lookups. Nothing is kept
 * between calls, so each call sees the present state.
 */
#include "tools/settings_screen.h"

#include "platform/hosts/settings_app.h"
#include "platform/hosts/settings_classes.h"
#include "platform/outside/color_picker.h"
#include "platform/uikit/alert_view.h"
#include "tools/drivers/collection_inspector.h"
#include "tools/drivers/escaped_text.h"
#include "tools/drivers/page_inspector.h"

namespace device_tool {

using objc::Ref;

namespace {

// The colour alert has no texts of its own worth quoting: it is shown with its start colour and
// closed with "Cancel" (the `color` step answers it with a colour).
constexpr const char* kColorAlertTitle = "Color";
constexpr const char* kColorAlertCancel = "Cancel";

// The page's own title wins, then the name of the specifier the page belongs to; with neither, the
// title is empty.
std::string pageTitle(preferences::PSListController* page) {
  if (Ref<foundation::NSString> title = page->title()) return title->utf8();
  if (Ref<preferences::PSSpecifier> row = page->specifier())
    if (Ref<foundation::NSString> name = row->name()) return name->utf8();
  return "";
}

// A null string counts as empty, so an alert without a title or message still prints its lines.
std::string text(const foundation::NSString* string) {
  return string ? string->utf8() : std::string();
}

void printAlert(std::ostream& out, const std::string& title, const std::string& message,
                const std::vector<std::string>& actions) {
  out << "alert " << drivers::quotedText(title) << "\n";
  out << "message " << drivers::quotedText(message) << "\n";
  for (const std::string& action : actions) out << "action " << drivers::quotedText(action) << "\n";
}

}  // namespace

Ref<preferences::PSListController> topSettingsPage() {
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  // The cast gives null when the top controller is of another kind, and printSettingsScreen relies
  // on that to go on to the grid.
  return navigation ? objc::ref_dynamic_cast<preferences::PSListController>(navigation->topViewController())
                    : nullptr;
}

Ref<uikit::UICollectionView> topSettingsGrid() {
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  Ref<uikit::UIViewController> top = navigation ? navigation->topViewController() : nullptr;
  return top ? drivers::findCollectionView(top->view()) : nullptr;
}

Ref<uikit::UIAlertController> shownSettingsAlert() {
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  if (!navigation) return nullptr;
  // An alert may be presented by the navigation controller itself or by the page on top of it, so
  // both are asked, the navigation controller first.
  for (Ref<uikit::UIViewController> presenter :
       {Ref<uikit::UIViewController>(navigation), navigation->topViewController()}) {
    if (!presenter) continue;
    if (auto alert = objc::ref_dynamic_cast<uikit::UIAlertController>(presenter->presentedViewController()))
      return alert;
  }
  return nullptr;
}

bool settingsModalShown() {
  return shownSettingsAlert() || uikit::UIAlertView::topShownAlert() || outside::PFColorAlert::shownAlert();
}

// With several alerts up, only the first one found in this order gets the press. If it lacks the
// title, the others are not tried: `found` is false and the answer is still true.
bool pressSettingsAlertButton(std::string_view title, bool& found) {
  found = false;
  if (Ref<uikit::UIAlertView> alertView = uikit::UIAlertView::topShownAlert()) {
    found = alertView->pressButtonTitled(title);
    return true;
  }
  if (Ref<outside::PFColorAlert> colorAlert = outside::PFColorAlert::shownAlert()) {
    // Compares with the same constant that the printout lists as the action. Any other title stops
    // before cancel(), so the colour alert is left alone.
    found = title == kColorAlertCancel && colorAlert->cancel();
    return true;
  }
  if (Ref<uikit::UIAlertController> alert = shownSettingsAlert()) {
    found = alert->pressActionTitled(title);
    return true;
  }
  return false;
}

void printSettingsScreen(std::ostream& out) {
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  // The passcode line comes in addition to the rest: the page, grid and alerts below are still
  // looked for.
  if (auto passcode = objc::ref_dynamic_cast<hosts::PSPasscodeController>(
          navigation ? navigation->topViewController() : nullptr)) {
    const hosts::PasscodeReadout shown = passcode->readout();
    out << "passcode " << (shown.dots ? "dots" : "dashes") << "=" << shown.count << "\n";
  }
  Ref<preferences::PSListController> page = topSettingsPage();
  if (page) {
    out << drivers::escapedText(pageTitle(page)) << "\n";
    out << drivers::renderPage(drivers::shownSections(page));
  } else if (Ref<uikit::UICollectionView> grid = topSettingsGrid()) {
    // The navigation controller and its top need no null check here, since topSettingsGrid()
    // answers a grid only when both exist.
    Ref<foundation::NSString> title = hosts::settingsNavigation()->topViewController()->title();
    out << drivers::escapedText(title ? title->utf8() : "") << "\n";
    for (const std::string& item : drivers::shownItemTexts(grid))
      out << "tile " << drivers::quotedText(item) << "\n";
  }
  // These three checks are independent, unlike the page and grid above, so every kind of alert
  // that is up gets printed.
  if (Ref<uikit::UIAlertController> alert = shownSettingsAlert()) {
    std::vector<std::string> actions;
    for (const Ref<uikit::UIAlertAction>& action : alert->actions()) actions.push_back(text(action->title()));
    printAlert(out, text(alert->title()), text(alert->message()), actions);
  }
  if (Ref<uikit::UIAlertView> alertView = uikit::UIAlertView::topShownAlert()) {
    std::vector<std::string> actions;
    for (foundation::NSInteger i = 0; i < alertView->numberOfButtons(); ++i)
      actions.push_back(text(alertView->buttonTitleAtIndex(i)));
    printAlert(out, text(alertView->title()), text(alertView->message()), actions);
  }
  if (Ref<outside::PFColorAlert> colorAlert = outside::PFColorAlert::shownAlert())
    printAlert(out, kColorAlertTitle, outside::hexFromColor(colorAlert->startColor())->utf8(),
               {kColorAlertCancel});
}

}  // namespace device_tool
