/*
 * Implements scenario steps that act on the system interface of the frontmost app or report its
 * state as text lines. All but the service step go through inFrontApp, which finds the front
 * process and runs the step's work inside it. A step that cannot proceed calls fail with a
 * message, and the reporting steps write to the scenario's output. The keyboard must be up before
 * keys can be typed.
 */
#include "tools/system_ui_steps.h"

#include "platform/hosts/uikit_app.h"
#include "platform/uikit/keyboard.h"
#include "platform/uikit/taptic_engine.h"
#include "tools/drivers/escaped_text.h"
#include "tools/settings_screen.h"
#include "tools/step_arguments.h"

namespace device_tool {

using objc::Ref;

namespace {

// Runs `action` in the app in front, which must be a UIKit app.
template <class F>
void inFrontApp(Scenario& scenario, F&& action) {
  // Both checks come before run, so the action can rely on a non-null UIKit process. The code
  // after each check depends on fail not returning.
  device::Process* front = scenario.device().frontmost();
  if (!front) fail("no app is in front");
  if (!front->linksUIKit()) fail("the app in front does not use UIKit");
  front->run([&] { action(*front); });
}

}  // namespace

void serviceStep(Scenario& scenario, const Arguments& arguments) {
  scenario.device().setServiceString(arguments.text(0));
}

void statusBarStep(Scenario& scenario, const Arguments&) {
  inFrontApp(scenario, [&](device::Process&) {
    const std::optional<uikit::StatusBarReadout> bar = hosts::statusBarReadout();
    if (!bar) fail("the app in front has no status bar");
    scenario.out() << "carrier " << drivers::quotedText(bar->carrier) << "\n";
    scenario.out() << "time style=" << bar->timeStyle << " font=" << (bar->timeBold ? "bold" : "default")
                   << "\n";
    // An empty breadcrumb is printed as the bare word none, while an app actually named none would
    // appear through quotedText.
    if (bar->breadcrumb.empty())
      scenario.out() << "breadcrumb none\n";
    else
      scenario.out() << "breadcrumb " << drivers::quotedText(bar->breadcrumb) << "\n";
  });
}

void breadcrumbStep(Scenario& scenario, const Arguments& arguments) {
  const std::string& name = arguments.text(0);
  const device::AppDefinition* from = nullptr;
  // The loop has no break, so if two apps share a display name, the last one listed is used. The
  // pointer refers to the list's own element, not to a copy.
  for (const device::AppDefinition& app : scenario.device().apps().apps())
    if (app.displayName == name) from = &app;
  if (!from) fail("this device has no app \"" + name + "\"");
  inFrontApp(scenario, [&](device::Process& front) {
    // Checked before setOpenedFrom, so a refused step leaves the front app's origin unchanged.
    if (front.bundleIdentifier() == from->bundleIdentifier) fail("an app cannot be opened from itself");
    front.setOpenedFrom(from->bundleIdentifier);
    // The refresh follows the change of origin so that it works from the new value.
    hosts::refreshStatusBar(front);
  });
}

void keyboardStep(Scenario& scenario, const Arguments& arguments) {
  // Any argument other than "on" lowers the keyboard; the step table is what limits the words to
  // on and off.
  const bool on = arguments.text(0) == "on";
  inFrontApp(scenario, [&](device::Process&) {
    if (!on)
      hosts::lowerKeyboard();
    else if (!hosts::raiseKeyboard())
      fail("the app in front cannot show the keyboard");
  });
}

void keysStep(Scenario& scenario, const Arguments& arguments) {
  const std::string& text = arguments.text(0);
  inFrontApp(scenario, [&](device::Process&) {
    Ref<uikit::UIKeyboardLayoutStar> keyboard = uikit::UIKeyboardLayoutStar::active();
    if (!keyboard) fail("the keyboard is not up (use: keyboard on)");
    keyboard->simulateKeys(text);
  });
}

void hapticsStep(Scenario& scenario, const Arguments&) {
  inFrontApp(scenario, [&](device::Process&) {
    for (int feedback : uikit::_UITapticEngine::takeActuations())
      scenario.out() << "actuate " << feedback << "\n";
  });
}

void separatorsStep(Scenario& scenario, const Arguments&) {
  inFrontApp(scenario, [&](device::Process& front) {
    // Only Settings supplies a page here. For any other app, page and then table stay null, and
    // the step ends in the failure below.
    Ref<preferences::PSListController> page =
        front.bundleIdentifier() == device::kSettingsBundleId ? topSettingsPage() : nullptr;
    Ref<uikit::UITableView> table = page ? page->table() : nullptr;
    if (!table) fail("the app in front shows no table");
    scenario.out() << "table separatorStyle=" << static_cast<long>(table->separatorStyle()) << "\n";
    for (const uikit::TableSection& section : table->layoutRows())
      for (const Ref<uikit::UITableViewCell>& cell : section.cells) {
        Ref<uikit::UILabel> title = cell->textLabel();
        // A cell with no label, or a label with no text, is still listed, with an empty title, so
        // the output keeps one line per cell.
        scenario.out() << "cell " << drivers::quotedText(title && title->text() ? title->text()->utf8() : "")
                       << " separator=" << (cell->separatorHidden() ? "hidden" : "shown") << "\n";
      }
  });
}

// Unlike the steps, this does not enter the front app itself, so the caller must already be
// running in the process to report on. It prints nothing when no keyboard is active.
void printKeyboard(std::ostream& out) {
  if (Ref<uikit::UIKeyboardLayoutStar> keyboard = uikit::UIKeyboardLayoutStar::active())
    out << "keyboard dictation=" << (keyboard->showsDictationKey() ? "yes" : "no") << "\n";
}

}  // namespace device_tool
