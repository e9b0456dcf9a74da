// The scenario language: every step, its usage and what it does.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/corefoundation/notification_log.h"
#include "platform/foundation/foundation.h"
#include "platform/hosts/camera_app.h"
#include "platform/hosts/settings_app.h"
#include "platform/outside/accounts.h"
#include "platform/outside/flipswitch_panel.h"
#include "platform/preferences/page_inspector.h"
#include "platform/uikit/collection_inspector.h"
#include "store/names.h"
#include "store/read.h"
#include "tools/json_text.h"
#include "tools/json_value.h"
#include "tools/outside_writer.h"
#include "tools/screens.h"
#include "tools/settings_screen.h"
#include "tools/step_arguments.h"

namespace device_tool {

using objc::Ref;

namespace {

constexpr const char* kSettingsEntry = "Velumo";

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
    if (shownSettingsAlert()) fail("an alert is shown: answer it first (alert \"TITLE\")");
    Ref<preferences::PSListController> page = topSettingsPage();
    if (!page) fail("no settings page is shown");
    action(page.get());
  });
}

template <class F>
void inCamera(Scenario& scenario, F&& action) {
  inApp(scenario, device::kCameraBundleId, "Camera", "launch camera", action);
}

void openSettings(Scenario& scenario, const Step& step) {
  expectArguments(step, 1, "open settings");
  wordArgument(step, 1, {"settings"}, "open settings");
  device::Process* settings = scenario.device().launch(device::kSettingsBundleId);
  if (!settings) fail("this device has no Settings app");
  settings->run([&] {
    Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
    while (navigation->viewControllers()->count() > 1) navigation->popViewControllerAnimated(false);
    if (!hosts::settingsRootList()->openEntry(kSettingsEntry))
      fail(std::string("the Settings app has no entry \"") + kSettingsEntry + "\"");
  });
}

void launchApp(Scenario& scenario, const Step& step) {
  const char* usage = "launch phone|camera|settings";
  expectArguments(step, 1, usage);
  const std::string& app = wordArgument(step, 1, {"phone", "camera", "settings"}, usage);
  const char* bundle = app == "phone"    ? device::kPhoneBundleId
                       : app == "camera" ? device::kCameraBundleId
                                         : device::kSettingsBundleId;
  if (!scenario.device().launch(bundle)) fail("this device has no " + app + " app");
}

void show(Scenario& scenario, const Step& step) {
  expectArguments(step, 0, "show");
  if (!printScreen(scenario.device(), scenario.out())) fail("no app is in front");
}

// Whether the first row titled `title` is a link that can be followed.
bool isEnabledLink(preferences::PSListController* page, const std::string& title) {
  for (const preferences::ShownSection& section : preferences::shownSections(page))
    for (const preferences::ShownRow& row : section.rows)
      if (row.title == title) return (row.kind == "link" || row.kind == "list") && row.enabled;
  return false;
}

void tap(Scenario& scenario, const Step& step) {
  const char* usage = "tap \"TITLE\"";
  expectArguments(step, 1, usage);
  const std::string& title = titleArgument(step, 1, usage);
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    const bool listPage = objc::object_isKindOfClass(page, objc::objc_getClass("PSListItemsController"));
    const std::size_t pagesBefore = hosts::settingsNavigation()->viewControllers()->count();
    const bool done = listPage ? preferences::chooseListItem(page, title) : preferences::tapRow(page, title);
    if (!done) fail("no row \"" + title + "\" that can be tapped on this page");
    if (!listPage && isEnabledLink(page, title) &&
        hosts::settingsNavigation()->viewControllers()->count() == pagesBefore)
      fail("the link \"" + title + "\" opens no page: the \"" + title + "\" page does not exist");
  });
}

void back(Scenario& scenario, const Step& step) {
  expectArguments(step, 0, "back");
  inSettings(scenario, [&] {
    Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
    if (navigation->viewControllers()->count() < 2) fail("there is no page to go back to");
    navigation->popViewControllerAnimated(true);
  });
}

void tile(Scenario& scenario, const Step& step) {
  const char* usage = "tile \"N\"";
  expectArguments(step, 1, usage);
  const std::string& number = titleArgument(step, 1, usage);
  inSettings(scenario, [&] {
    if (shownSettingsAlert()) fail("an alert is shown: answer it first (alert \"TITLE\")");
    Ref<uikit::UICollectionView> grid = topSettingsGrid();
    if (!grid) fail("no style picker is shown");
    if (!uikit::tapItemShowing(grid, number)) fail("no tile \"" + number + "\" on this picker");
  });
}

// Adds Twitter accounts to the device's settings; a page lists them when it is opened.
void accounts(Scenario& scenario, const Step& step) {
  const char* usage = "accounts \"NAME\" ...";
  if (step.tokens.size() < 2) fail(std::string("expected: ") + usage);
  for (std::size_t i = 1; i < step.tokens.size(); ++i) {
    const std::string& name = titleArgument(step, i, usage);
    if (name.empty()) fail("an account needs a user name");
    scenario.device().accounts().push_back({outside::ACAccountTypeIdentifierTwitter, name});
  }
}

void toggle(Scenario& scenario, const Step& step) {
  const char* usage = "toggle \"TITLE\" on|off";
  expectArguments(step, 2, usage);
  const std::string& title = titleArgument(step, 1, usage);
  const bool on = wordArgument(step, 2, {"on", "off"}, usage) == "on";
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!preferences::setSwitch(page, title, on)) fail("no switch \"" + title + "\" that can be changed");
  });
}

void typeText(Scenario& scenario, const Step& step) {
  const char* usage = "type \"TITLE\" \"TEXT\"";
  expectArguments(step, 2, usage);
  const std::string& title = titleArgument(step, 1, usage);
  const std::string& text = titleArgument(step, 2, usage);
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!preferences::typeIntoRow(page, title, text)) fail("no text row \"" + title + "\"");
  });
}

void slide(Scenario& scenario, const Step& step) {
  const char* usage = "slide \"TITLE\" VALUE";
  expectArguments(step, 2, usage);
  const std::string& title = titleArgument(step, 1, usage);
  const double value = numberArgument(step, 2, usage);
  onSettingsPage(scenario, [&](preferences::PSListController* page) {
    if (!preferences::dragSlider(page, title, static_cast<float>(value))) fail("no slider \"" + title + "\"");
  });
}

void bar(Scenario& scenario, const Step& step) {
  const char* usage = "bar \"TITLE\"";
  expectArguments(step, 1, usage);
  const std::string& title = titleArgument(step, 1, usage);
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

void alert(Scenario& scenario, const Step& step) {
  const char* usage = "alert \"TITLE\"";
  expectArguments(step, 1, usage);
  const std::string& title = titleArgument(step, 1, usage);
  device::Process* front = scenario.device().frontmost();
  if (front && front->bundleIdentifier() == device::kCameraBundleId) {
    front->run([&] {
      if (!hosts::cameraPressAlertAction(title)) fail("no alert with a button \"" + title + "\"");
    });
    return;
  }
  inSettings(scenario, [&] {
    Ref<uikit::UIAlertController> shown = shownSettingsAlert();
    if (!shown) fail("no alert is shown");
    if (!shown->pressActionTitled(title)) fail("the alert has no button \"" + title + "\"");
  });
}

void wait(Scenario& scenario, const Step& step) {
  const char* usage = "wait SECONDS";
  expectArguments(step, 1, usage);
  const double seconds = numberArgument(step, 1, usage);
  if (seconds < 0) fail("time only passes forwards");
  scenario.device().advance(seconds);
}

void posts(Scenario& scenario, const Step& step) {
  expectArguments(step, 0, "posts");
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
  explicit ToolScope(Scenario& scenario) : files_(scenario.device().root()) {
    runtime_.addClasses(foundation::foundationClasses());
  }

 private:
  foundation::FileSystemScope files_;
  objc::Runtime runtime_;
  objc::RuntimeScope scope_{&runtime_};
};

// The store file as the hook libraries read it: one line per top-level key.
void storeStep(Scenario& scenario, const Step& step) {
  expectArguments(step, 0, "store");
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
StorePlace storePlace(const Step& step, const char* usage) {
  if (step.tokens.size() < 2 || step.tokens[1].quoted) fail(std::string("usage: ") + usage);
  const std::string& text = step.tokens[1].text;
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
void preset(Scenario& scenario, const Step& step) {
  const char* usage = "preset DICT.KEY = JSON";
  const StorePlace place = storePlace(step, usage);
  if (step.tokens.size() < 4 || step.tokens[2].quoted || step.tokens[2].text != "=")
    fail(std::string("usage: ") + usage);
  // The value is the rest of the line as written, so a JSON string keeps its escapes.
  const std::string valueText = step.source.substr(step.source.find('=') + 1);
  ToolScope tool(scenario);
  std::string error;
  Ref<objc::Object> value = parseJson(valueText, &error);
  if (!value) fail("bad JSON: " + error);
  if (!foundation::encodeBinaryPropertyList(value)) fail("the JSON has no property-list form");
  writeOutside(place, value.get());
}

void unset(Scenario& scenario, const Step& step) {
  const char* usage = "unset DICT.KEY";
  expectArguments(step, 1, usage);
  const StorePlace place = storePlace(step, usage);
  ToolScope tool(scenario);
  writeOutside(place, nullptr);
}

// Puts a file on the device, or takes one away, as another program on the device would.
void fileStep(Scenario& scenario, const Step& step) {
  const char* usage = "file \"PATH\" [{JSON}|absent]";
  if (step.tokens.size() < 2 || step.tokens.size() > 3) expectArguments(step, 1, usage);
  const std::string& path = titleArgument(step, 1, usage);
  ToolScope tool(scenario);
  const std::optional<std::filesystem::path> host = foundation::resolveDevicePath(path);
  if (!host || foundation::normalizeDevicePath(path, "/") == "/")
    fail("\"" + path + "\" is not a file path under the device root");
  std::error_code error;
  if (std::filesystem::is_directory(*host, error)) fail("\"" + path + "\" is a folder");
  if (step.tokens.size() == 3 && !step.tokens[2].quoted && step.tokens[2].text == "absent") {
    std::filesystem::remove(*host, error);
    if (error) fail("cannot remove \"" + path + "\": " + error.message());
    return;
  }
  std::string bytes;
  if (step.tokens.size() == 3) {
    const Token& content = step.tokens[2];
    if (content.quoted || (!content.text.starts_with("{") && !content.text.starts_with("[")))
      fail(std::string("usage: ") + usage);
    std::string jsonError;
    Ref<objc::Object> value = parseJson(content.text, &jsonError);
    if (!value) fail("bad JSON: " + jsonError);
    std::optional<std::string> encoded = foundation::encodeBinaryPropertyList(value);
    if (!encoded) fail("the JSON has no property-list form");
    bytes = std::move(*encoded);
  }
  std::filesystem::create_directories(host->parent_path(), error);
  std::ofstream out(*host, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (error || !out) fail("cannot write \"" + path + "\"");
}

void flipswitchStep(Scenario& scenario, const Step& step) {
  const char* usage = "flipswitch \"ID\" \"TITLE\"";
  expectArguments(step, 2, usage);
  const std::string& identifier = titleArgument(step, 1, usage);
  const std::string& title = titleArgument(step, 2, usage);
  if (identifier.empty()) fail("a switch needs an identifier");
  ToolScope tool(scenario);
  if (!outside::installFlipswitch(identifier, title))
    fail("cannot install the switch \"" + identifier + "\"");
}

void cameraStep(Scenario& scenario, const char* usage, const std::string& action) {
  inCamera(scenario, [&] {
    if (!hosts::performCameraAction(action)) fail(std::string("could not do: ") + usage);
  });
}

}  // namespace

const std::vector<StepDefinition>& stepDefinitions() {
  static const std::vector<StepDefinition> steps = {
      {"open", "open settings", &openSettings},
      {"launch", "launch phone|camera|settings", &launchApp},
      {"show", "show", &show},
      {"tap", "tap \"TITLE\"", &tap},
      {"back", "back", &back},
      {"toggle", "toggle \"TITLE\" on|off", &toggle},
      {"tile", "tile \"N\"", &tile},
      {"accounts", "accounts \"NAME\" ...", &accounts},
      {"type", "type \"TITLE\" \"TEXT\"", &typeText},
      {"slide", "slide \"TITLE\" VALUE", &slide},
      {"bar", "bar \"TITLE\"", &bar},
      {"alert", "alert \"TITLE\"", &alert},
      {"wait", "wait SECONDS", &wait},
      {"posts", "posts", &posts},
      {"store", "store", &storeStep},
      {"preset", "preset DICT.KEY = JSON", &preset},
      {"unset", "unset DICT.KEY", &unset},
      {"file", "file \"PATH\" [{JSON}|absent]", &fileStep},
      {"flipswitch", "flipswitch \"ID\" \"TITLE\"", &flipswitchStep},
      {"flash", "flash on|off",
       [](Scenario& s, const Step& step) {
         expectArguments(step, 1, "flash on|off");
         cameraStep(s, "flash on|off", "flash " + wordArgument(step, 1, {"on", "off"}, "flash on|off"));
       }},
      {"mode", "mode N",
       [](Scenario& s, const Step& step) {
         expectArguments(step, 1, "mode N");
         cameraStep(s, "mode N", "mode " + std::to_string(integerArgument(step, 1, "mode N")));
       }},
      {"hdr", "hdr N",
       [](Scenario& s, const Step& step) {
         expectArguments(step, 1, "hdr N");
         cameraStep(s, "hdr N", "hdr " + std::to_string(integerArgument(step, 1, "hdr N")));
       }},
      {"capture", "capture",
       [](Scenario& s, const Step& step) {
         expectArguments(step, 0, "capture");
         cameraStep(s, "capture", "capture");
       }},
      {"double-tap", "double-tap",
       [](Scenario& s, const Step& step) {
         expectArguments(step, 0, "double-tap");
         cameraStep(s, "double-tap", "double-tap");
       }},
  };
  return steps;
}

}  // namespace device_tool
