// The scenario language: the step table at the end holds every step as one entry, its name, its
// arguments (tools/step_arguments.h: what each is, which also makes the step's usage) and what it
// does. Scenario::perform checks a step's arguments against its entry before the function runs, so
// a new step is a function and one line of the table.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

#include "platform/corefoundation/file_replace.h"
#include "platform/corefoundation/notification_log.h"
#include "platform/coregraphics/cpbitmap.h"
#include "platform/foundation/foundation.h"
#include "platform/hosts/camera_app.h"
#include "platform/hosts/settings_app.h"
#include "platform/hosts/springboard_app.h"
#include "platform/outside/accounts.h"
#include "platform/outside/color_picker.h"
#include "platform/outside/color_text.h"
#include "platform/outside/flipswitch_panel.h"
#include "platform/uikit/alert_view.h"
#include "store/names.h"
#include "store/read.h"
#include "tools/drivers/collection_inspector.h"
#include "tools/drivers/page_inspector.h"
#include "tools/json_text.h"
#include "tools/json_value.h"
#include "tools/outside_writer.h"
#include "tools/scenario.h"
#include "tools/screens.h"
#include "tools/settings_screen.h"
#include "tools/springboard_screen.h"
#include "tools/system_ui_steps.h"

namespace device_tool {

using objc::Ref;

namespace {

// Velumo's entry in the Settings app is the one naming its bundle: another entry may bear its title.
constexpr const char* kSettingsBundle = "Velumo";

// Runs `action` in the app `bundleIdentifier`, which must be in front; `bringToFront` is the step
// that puts it there.
template <class F>
void inApp(Scenario& scenario, const char* bundleIdentifier, const char* name, const char* bringToFront,
           F&& action) {
  device::Process* front = scenario.device().frontmost();
  if (!front || front->bundleIdentifier() != bundleIdentifier)
    fail(std::string("the ") + name + " app is not in front (use: " + bringToFront + ")");
  front->run(action);
}

template <class F>
void inSettings(Scenario& scenario, F&& action) {
  inApp(scenario, device::kSettingsBundleId, "Settings", "open settings", action);
}

template <class F>
void onSettingsPage(Scenario& scenario, F&& action) {
  inSettings(scenario, [&] {
    if (settingsModalShown()) fail("an alert is shown: answer it first (alert \"TITLE\")");
    Ref<preferences::PSListController> page = topSettingsPage();
    if (!page) fail("no settings page is shown");
    action(page.get());
  });
}

template <class F>
void inCamera(Scenario& scenario, F&& action) {
  inApp(scenario, device::kCameraBundleId, "Camera", "launch camera", action);
}

template <class F>
void inSpringBoard(Scenario& scenario, F&& action) {
  inApp(scenario, device::kSpringBoardBundleId, "SpringBoard", "launch springboard", action);
}

// Runs `action` on the window shown over the home screen, laid out as a person sees it, when
// SpringBoard is in front and shows one; false otherwise (the step then acts on the Settings app).
template <class F>
bool onFrontWindow(Scenario& scenario, F&& action) {
  device::Process* front = scenario.device().frontmost();
  if (!front || front->bundleIdentifier() != device::kSpringBoardBundleId) return false;
  front->run([&] {
    Ref<uikit::UIWindow> window = frontWindow();
    if (!window) fail("no window is shown over the home screen");
    window->layoutIfNeeded();
    action(window.get());
  });
  return true;
}

// Fails a step that found no row of its kind named `row` on the page: "no KIND "TITLE"DETAIL". A row
// is named by its title exactly; when the page shows one whose title differs only by blanks around
// it, the message names that row as shown.
[[noreturn]] void failNoRow(preferences::PSListController* page, const std::string& kind,
                            const drivers::RowTitle& row, const std::string& detail = "") {
  const std::string shown = drivers::titleShownWithOtherBlanks(page, row.title);
  fail("no " + kind + " " + rowName(row) + detail +
       (shown.empty() ? ""
                      : "; the page shows \"" + shown + "\" (a title is written exactly, blanks included)"));
}

void openSettings(Scenario& scenario, const Arguments&) {
  device::Process* settings = scenario.device().launch(device::kSettingsBundleId);
  if (!settings) fail("this device has no Settings app");
  settings->run([&] {
    Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
    while (navigation->viewControllers()->count() > 1) navigation->popViewControllerAnimated(false);
    if (!hosts::settingsRootList()->openEntryOfBundle(kSettingsBundle))
      fail(std::string("the Settings app has no entry \"") + kSettingsBundle + "\"");
  });
}

void launchApp(Scenario& scenario, const Arguments& arguments) {
  const std::string& app = arguments.text(0);
  const char* bundle = app == "phone"         ? device::kPhoneBundleId
                       : app == "camera"      ? device::kCameraBundleId
                       : app == "springboard" ? device::kSpringBoardBundleId
                                              : device::kSettingsBundleId;
  if (!scenario.device().launch(bundle)) fail("this device has no " + app + " app");
}

void show(Scenario& scenario, const Arguments&) {
  if (!printScreen(scenario.device(), scenario.out())) fail("no app is in front");
}

// Whether the row named (its title and number among the rows so titled) is a link that can be
// followed.
bool isEnabledLink(preferences::PSListController* page, const drivers::RowTitle& named) {
  int seen = 0;
  for (const drivers::ShownSection& section : drivers::shownSections(page))
    for (const drivers::ShownRow& row : section.rows)
      if (row.title == named.title && ++seen == named.occurrence)
        return (row.kind == "link" || row.kind == "list") && row.enabled;
  return false;
}

void tap(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  const std::string& title = row.title;
  if (onFrontWindow(scenario, [&](uikit::UIWindow* window) {
        if (!tapInWindow(window, row)) fail("no row or tile " + rowName(row) + " in the window");
      }))
    return;
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    const bool listPage = objc::object_isKindOfClass(page, objc::objc_getClass("PSListItemsController"));
    const std::size_t pagesBefore = hosts::settingsNavigation()->viewControllers()->count();
    const bool done = listPage ? drivers::chooseListItem(page, row) : drivers::tapRow(page, row);
    if (!done) failNoRow(page, "row", row, " that can be tapped on this page");
    if (!listPage && isEnabledLink(page, row) &&
        hosts::settingsNavigation()->viewControllers()->count() == pagesBefore)
      fail("the link " + rowName(row) + " opens no page: the \"" + title + "\" page does not exist");
  });
}

void back(Scenario& scenario, const Arguments&) {
  if (onFrontWindow(scenario, [&](uikit::UIWindow* window) {
        if (!goBackInWindow(window)) fail("there is no page to go back to");
      }))
    return;
  inSettings(scenario, [&] {
    Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
    if (navigation->viewControllers()->count() < 2) fail("there is no page to go back to");
    navigation->popViewControllerAnimated(true);
  });
}

void tile(Scenario& scenario, const Arguments& arguments) {
  const std::string& number = arguments.text(0);
  inSettings(scenario, [&] {
    if (settingsModalShown()) fail("an alert is shown: answer it first (alert \"TITLE\")");
    Ref<uikit::UICollectionView> grid = topSettingsGrid();
    if (!grid) fail("no style picker is shown");
    if (!drivers::tapItemShowing(grid, number)) fail("no tile \"" + number + "\" on this picker");
  });
}

// Adds Twitter accounts to the device's settings; a page lists them when it is opened.
void accounts(Scenario& scenario, const Arguments& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments.text(i);
    if (name.empty()) fail("an account needs a user name");
    scenario.device().accounts().push_back({outside::ACAccountTypeIdentifierTwitter, name});
  }
}

void toggle(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  const bool on = arguments.text(1) == "on";
  if (onFrontWindow(scenario, [&](uikit::UIWindow* window) {
        if (!setWindowSwitch(window, row, on)) fail("no switch " + rowName(row) + " in the window");
      }))
    return;
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!drivers::setSwitch(page, row, on)) failNoRow(page, "switch", row, " that can be changed");
  });
}

void typeText(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  const std::string& text = arguments.text(1);
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!drivers::typeIntoRow(page, row, text)) failNoRow(page, "text row", row);
  });
}

void slide(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  // A slider holds a float: a number past a float's range is dragged as the float nearest it, which
  // the slider then clamps to its own range like any value past its ends.
  const float value =
      static_cast<float>(std::clamp(arguments.number(1), -double{std::numeric_limits<float>::max()},
                                    double{std::numeric_limits<float>::max()}));
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!drivers::dragSlider(page, row, value)) failNoRow(page, "slider", row);
  });
}

// Taps the slider row's entry button, types the text into the entry box and presses "Enter".
void enter(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  const std::string& typed = arguments.text(1);
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!drivers::tapSliderButton(page, row)) failNoRow(page, "slider", row, " that takes a typed value");
    Ref<uikit::UIAlertView> box = uikit::UIAlertView::topShownAlert();
    Ref<uikit::UITextField> field = box ? box->textFieldAtIndex(0) : nullptr;
    if (!field) fail("the slider " + rowName(row) + " opened no entry box");
    field->simulateTyping(foundation::NSString::make(typed));
    if (!box->pressButtonTitled("Enter")) fail("the entry box has no button \"Enter\"");
  });
}

void stepStepper(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  const bool up = arguments.text(1) == "up";
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!drivers::pressStepper(page, row, up)) failNoRow(page, "stepper", row, " that can be pressed");
  });
}

// On a list row: opens its option page, picks the option, comes back. On a segment row: picks it.
void choose(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  const std::string& option = arguments.text(1);
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (drivers::chooseSegment(page, row, option)) return;
    if (!drivers::openListRow(page, row))
      failNoRow(page, "list or segment row", row, " with \"" + option + "\"");
    Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
    Ref<preferences::PSListController> list = topSettingsPage();
    const bool opened = list && list.get() != page;
    const bool chosen = opened && drivers::chooseListItem(list, option);
    if (opened) navigation->popViewControllerAnimated(true);
    if (!chosen) fail("the list " + rowName(row) + " has no option \"" + option + "\"");
  });
}

// Taps a colour row and answers the colour alert with the colour.
void color(Scenario& scenario, const Arguments& arguments) {
  const drivers::RowTitle row = arguments.row(0);
  const std::string& text = arguments.text(1);
  const std::optional<outside::RGBA> chosen = outside::parseColorText(text);
  if (!chosen || !text.starts_with('#'))
    fail("not a colour (\"#rrggbb\" or \"#rrggbb:a\"): " + arguments.usage());
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!drivers::tapColorRow(page, row)) failNoRow(page, "colour row", row);
    Ref<outside::PFColorAlert> alert = outside::PFColorAlert::shownAlert();
    if (!alert) fail("the colour row " + rowName(row) + " opened no colour alert");
    alert->choose(
        uikit::UIColor::colorWithRedGreenBlueAlpha(chosen->red, chosen->green, chosen->blue, chosen->alpha));
  });
}

void bar(Scenario& scenario, const Arguments& arguments) {
  const std::string& title = arguments.text(0);
  if (onFrontWindow(scenario, [&](uikit::UIWindow* window) {
        if (!pressWindowBarButton(window, title)) fail("no navigation-bar button \"" + title + "\"");
      }))
    return;
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    Ref<uikit::UINavigationItem> item = page->navigationItem();
    for (Ref<uikit::UIBarButtonItem> button : {item->rightBarButtonItem(), item->leftBarButtonItem()}) {
      if (button && button->title() && button->title()->utf8() == title) {
        button->press();
        return;
      }
    }
    fail("no navigation-bar button \"" + title + "\"");
  });
}

void alert(Scenario& scenario, const Arguments& arguments) {
  const std::string& title = arguments.text(0);
  device::Process* front = scenario.device().frontmost();
  if (front && front->bundleIdentifier() == device::kCameraBundleId) {
    front->run([&] {
      if (!hosts::cameraPressAlertAction(title)) fail("no alert with a button \"" + title + "\"");
    });
    return;
  }
  inSettings(scenario, [&] {
    bool found = false;
    if (!pressSettingsAlertButton(title, found)) fail("no alert is shown");
    if (!found) fail("the alert has no button \"" + title + "\"");
  });
}

void wait(Scenario& scenario, const Arguments& arguments) {
  const double seconds = arguments.number(0);
  if (seconds < 0) fail("time only passes forwards");
  scenario.device().advance(seconds);
}

void posts(Scenario& scenario, const Arguments&) {
  for (const corefoundation::PostRecord& record : scenario.device().postLog().takeNew()) {
    scenario.out() << corefoundation::centreName(record.centre) << " " << record.name;
    if (record.userInfo && record.userInfo->count() > 0) scenario.out() << " " << jsonText(record.userInfo);
    scenario.out() << "\n";
  }
}

// The device's files and a runtime of the tool's own, for steps that work on the device's disk as a
// program outside its apps would.
class ToolScope {
 public:
  explicit ToolScope(Scenario& scenario) : files_(scenario.device().root(), scenario.device().durability()) {
    runtime_.addClasses(foundation::foundationClasses());
  }

 private:
  foundation::FileSystemScope files_;
  objc::Runtime runtime_;
  objc::RuntimeScope scope_{&runtime_};
};

// The store file as the hook libraries read it: one line per top-level key.
void storeStep(Scenario& scenario, const Arguments&) {
  // Read as the hook libraries read it, but by the tool: the store belongs to no process.
  ToolScope tool(scenario);
  if (!foundation::fileExistsAtPath(store::kStoreFilePath)) {
    scenario.out() << "(empty)\n";
    return;
  }
  Ref<foundation::NSMutableDictionary> top = store::readStoreFile();
  if (!top) {
    scenario.out() << "(unreadable)\n";
    return;
  }
  if (top->count() == 0) scenario.out() << "(empty)\n";
  for (const auto& [key, value] : top->entries())
    scenario.out() << jsonKey(key) << " = " << jsonText(value.get()) << "\n";
}

// `DICT.KEY` (an area dictionary and a key in it) or a top-level `KEY`.
StorePlace storePlace(const Arguments& arguments) {
  if (arguments.quoted(0)) fail("usage: " + arguments.usage());
  const std::string& text = arguments.text(0);
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) return {"", text};
  StorePlace place{text.substr(0, dot), text.substr(dot + 1)};
  if (std::find(store::kAreaDictionaries.begin(), store::kAreaDictionaries.end(), place.dictionary) ==
      store::kAreaDictionaries.end())
    fail("no area dictionary \"" + place.dictionary + "\" (e.g. " + store::kPhoneDefaults + ")");
  if (place.key.empty()) fail("a key must follow \"" + place.dictionary + ".\"");
  return place;
}

void writeOutside(const StorePlace& place, objc::Object* value) {
  const std::string failure = writeAsOutsideWriter(place, value);
  if (!failure.empty()) fail("not saved: " + failure);
}

// As another program writing the store would: a fresh read, one key, no post.
void preset(Scenario& scenario, const Arguments& arguments) {
  const StorePlace place = storePlace(arguments);
  // The value is the rest of the line as written, so a JSON string keeps its escapes.
  const std::string& valueText = arguments.rest();
  ToolScope tool(scenario);
  std::string error;
  Ref<objc::Object> value = parseJson(valueText, &error);
  if (!value) fail("bad JSON: " + error);
  if (!foundation::encodeBinaryPropertyList(value)) fail("the JSON has no property-list form");
  writeOutside(place, value.get());
}

void unset(Scenario& scenario, const Arguments& arguments) {
  const StorePlace place = storePlace(arguments);
  ToolScope tool(scenario);
  writeOutside(place, nullptr);
}

// What kind of thing a file's mode says it is, for a message.
std::string kindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe (FIFO)";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// The entry of a file path under the device root (foundation::openDeviceFileEntry): every part on
// the way resolves inside the device, and the name itself is left for the step to act on without
// following it. Its folders are made when `make`.
foundation::DeviceFileEntry deviceEntry(const std::string& path, bool make) {
  foundation::DeviceFileEntry entry = foundation::openDeviceFileEntry(path, make);
  if (entry.error == EINVAL) fail("\"" + path + "\" is not a file path under the device root");
  if (!entry.folder && (make || entry.error != ENOENT))
    fail("cannot reach the folder of \"" + path + "\": " + std::strerror(entry.error));
  return entry;
}

// Replaces the device file at `path` with `bytes`, as the store replaces its file: a temporary file
// beside it, renamed over it once whole, so a write that fails leaves the old file as it was. A
// link at `path` is replaced, not followed. Only a file is written over: a folder, a pipe, a
// socket or a device is nothing a file step puts in place.
void writeDeviceFile(const std::string& path, const std::string& bytes) {
  const foundation::DeviceFileEntry entry = deviceEntry(path, true);
  if (const auto status = entry.status(); status && !S_ISREG(status->st_mode) && !S_ISLNK(status->st_mode))
    fail("\"" + path + "\" is " + kindOfFile(status->st_mode) + ", not a file: nothing was written");
  if (!corefoundation::replaceFileAtomically(entry.folder.get(), entry.name, bytes))
    fail("cannot write \"" + path + "\": " + std::strerror(errno));
}

// Removes the device file at `path`; a link there is removed itself, wherever it leads.
void removeDeviceFile(const std::string& path) {
  const foundation::DeviceFileEntry entry = deviceEntry(path, false);
  const std::optional<struct stat> status = entry.status();
  if (!status) return;
  if (S_ISDIR(status->st_mode)) fail("\"" + path + "\" is a folder");
  if (::unlinkat(entry.folder.get(), entry.name.c_str(), 0) != 0 && errno != ENOENT)
    fail("cannot remove \"" + path + "\": " + std::strerror(errno));
}

// Puts a file on the device, or takes one away, as another program on the device would.
void fileStep(Scenario& scenario, const Arguments& arguments) {
  const std::string& path = arguments.text(0);
  ToolScope tool(scenario);
  if (arguments.size() == 2 && !arguments.quoted(1) && arguments.text(1) == "absent") {
    removeDeviceFile(path);
    return;
  }
  std::string bytes;
  if (arguments.size() == 2) {
    const std::string& content = arguments.text(1);
    if (arguments.quoted(1) || (!content.starts_with("{") && !content.starts_with("[")))
      fail("usage: " + arguments.usage());
    std::string jsonError;
    Ref<objc::Object> value = parseJson(content, &jsonError);
    if (!value) fail("bad JSON: " + jsonError);
    std::optional<std::string> encoded = foundation::encodeBinaryPropertyList(value);
    if (!encoded) fail("the JSON has no property-list form");
    bytes = std::move(*encoded);
  }
  writeDeviceFile(path, bytes);
}

// Puts a lock-screen wallpaper of WIDTH × HEIGHT pixels on the device, as SpringBoard would store
// it; `truncated` cuts the file to half its length, as a write that broke off would.
void wallpaperStep(Scenario& scenario, const Arguments& arguments) {
  constexpr long kLargest = 4096;
  const long width = arguments.integer(0), height = arguments.integer(1);
  if (width < 1 || height < 1 || width > kLargest || height > kLargest)
    fail("a wallpaper is 1 to " + std::to_string(kLargest) + " pixels wide and high: " + arguments.usage());
  ToolScope tool(scenario);
  const std::vector<std::uint8_t> bitmap =
      coregraphics::encodeCPBitmap(*coregraphics::CGImage::create(int(width), int(height)));
  std::string bytes(bitmap.begin(), bitmap.end());
  if (arguments.size() == 3) bytes.resize(bytes.size() / 2);
  writeDeviceFile(store::kLockScreenWallpaperPath, bytes);
}

void flipswitchStep(Scenario& scenario, const Arguments& arguments) {
  const std::string& identifier = arguments.text(0);
  const std::string& title = arguments.text(1);
  if (identifier.empty()) fail("a switch needs an identifier");
  ToolScope tool(scenario);
  if (const std::optional<std::string> failure = outside::installFlipswitch(identifier, title))
    fail("cannot install the switch \"" + identifier + "\": " + *failure);
}

void editMode(Scenario& scenario, const Arguments& arguments) {
  const bool on = arguments.text(0) == "on";
  inSpringBoard(scenario, [&] { hosts::SBIconController::sharedInstance()->setIsEditing(on); });
}

void relayout(Scenario& scenario, const Arguments&) {
  inSpringBoard(scenario, [&] { hosts::relayoutHomeScreen(); });
}

void moveToDock(Scenario& scenario, const Arguments& arguments) {
  const std::string& app = arguments.text(0);
  inSpringBoard(scenario, [&] {
    if (!hosts::moveIconToDock(app)) fail("no icon \"" + app + "\" outside the dock");
  });
}

void tapBox(Scenario& scenario, const Arguments& arguments) {
  const std::string& app = arguments.text(0);
  inSpringBoard(scenario, [&] {
    const Ref<hosts::SBIconView> view = hosts::springBoardIconView(app);
    if (!view) fail("no icon \"" + app + "\"");
    const Ref<hosts::SBCloseBoxView> box = hosts::extraBox(view.get());
    if (!box) fail("the icon \"" + app + "\" has no edit box");
    box->sendActionsForControlEvents(uikit::UIControlEventTouchDown);
  });
}

void box(Scenario& scenario, const Arguments& arguments) {
  const std::string& app = arguments.text(0);
  inSpringBoard(scenario, [&] {
    if (!printIconBox(app, scenario.out())) fail("no icon \"" + app + "\"");
  });
}

// A Camera step: `action` does it in the app, and answers false when the app could not.
template <class F>
void cameraStep(Scenario& scenario, const Arguments& arguments, F&& action) {
  inCamera(scenario, [&] {
    if (!action()) fail("could not do: " + arguments.usage());
  });
}

void cameraFlash(Scenario& scenario, const Arguments& arguments) {
  cameraStep(scenario, arguments, [&] { return hosts::cameraSetFlash(arguments.text(0) == "on"); });
}

void cameraMode(Scenario& scenario, const Arguments& arguments) {
  cameraStep(scenario, arguments, [&] { return hosts::cameraSelectMode(arguments.integer(0)); });
}

void cameraHDR(Scenario& scenario, const Arguments& arguments) {
  cameraStep(scenario, arguments, [&] { return hosts::cameraChooseHDRMode(arguments.integer(0)); });
}

void cameraCapture(Scenario& scenario, const Arguments& arguments) {
  cameraStep(scenario, arguments, &hosts::cameraCapture);
}

void cameraDoubleTap(Scenario& scenario, const Arguments& arguments) {
  cameraStep(scenario, arguments, &hosts::cameraDoubleTap);
}

// Every step's usage, one a line, as the step table makes it.
void help(Scenario& scenario, const Arguments&) {
  for (const StepDefinition& step : stepDefinitions()) scenario.out() << step.usage() << "\n";
}

}  // namespace

const std::vector<StepDefinition>& stepDefinitions() {
  static const std::vector<StepDefinition> steps = {
      {"open", {word("settings")}, &openSettings},
      {"launch", {word("phone|camera|settings|springboard")}, &launchApp},
      {"show", {}, &show},
      {"tap", {row()}, &tap},
      {"back", {}, &back},
      {"toggle", {row(), word("on|off")}, &toggle},
      {"tile", {title("N")}, &tile},
      {"accounts", {many(title("NAME"))}, &accounts},
      {"type", {row(), title("TEXT")}, &typeText},
      {"slide", {row(), number("VALUE")}, &slide},
      {"enter", {row(), any("TEXT")}, &enter},
      {"step", {row(), word("up|down")}, &stepStepper},
      {"choose", {row(), title("OPTION")}, &choose},
      {"color", {row(), title("#rrggbb[:a]")}, &color},
      {"bar", {title()}, &bar},
      {"alert", {title()}, &alert},
      {"wait", {number("SECONDS")}, &wait},
      {"posts", {}, &posts},
      {"store", {}, &storeStep},
      {"preset", {any("[DICT.]KEY"), word("="), rest("JSON")}, &preset, StartsDevice::No},
      {"unset", {any("[DICT.]KEY")}, &unset, StartsDevice::No},
      {"file", {title("PATH"), optional(any("{JSON}|absent"))}, &fileStep},
      {"flipswitch", {title("ID"), title()}, &flipswitchStep},
      {"wallpaper", {integer("WIDTH"), integer("HEIGHT"), optional(word("truncated"))}, &wallpaperStep},
      {"edit", {word("on|off")}, &editMode},
      {"relayout", {}, &relayout},
      {"move", {title("APP"), word("to"), word("dock")}, &moveToDock},
      {"tap-box", {title("APP")}, &tapBox},
      {"box", {title("APP")}, &box},
      {"flash", {word("on|off")}, &cameraFlash},
      {"mode", {integer("N")}, &cameraMode},
      {"hdr", {integer("N")}, &cameraHDR},
      {"capture", {}, &cameraCapture},
      {"double-tap", {}, &cameraDoubleTap},
      {"service", {title("TEXT")}, &serviceStep},
      {"statusbar", {}, &statusBarStep},
      {"breadcrumb", {title("APP")}, &breadcrumbStep},
      {"keyboard", {word("on|off")}, &keyboardStep},
      {"keys", {title("TEXT")}, &keysStep},
      {"haptics", {}, &hapticsStep},
      {"separators", {}, &separatorsStep},
      {"help", {}, &help, StartsDevice::No},
  };
  return steps;
}

}  // namespace device_tool
