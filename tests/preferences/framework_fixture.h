// A Settings process on a throw-away device, with a small page class of the tests' own that
// records what the framework asks of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/preferences/preferences.h"
#include "tools/drivers/device_options.h"
#include "tools/drivers/page_inspector.h"

namespace preferences_test {

using namespace preferences;

// The tests read and touch pages through the drivers.
using namespace drivers;
namespace msg {
using namespace preferences::msg;
// The colon in the name marks one argument. The two messages let a test see whether a button
// action is sent with its row or with none.
inline constexpr objc::Message<"tapWithRow:", void(Object*)> tapWithRow;
inline constexpr objc::Message<"tapAlone", void()> tapAlone;
}  // namespace msg

using foundation::operator""_ns;

// A page whose rows come from `build`, whose values live in `values` by key, and which records
// every set and every button tap.
class TestPage : public PSListController {
 public:
  static constexpr const char* kClassName = "TestPage";

  // Called with the page itself, so rows can name it as their target. It runs again whenever the
  // page is asked for rows while its list is nil.
  std::function<Ref<NSArray>(TestPage*)> build;
  int specifiersAsked = 0;
  int valuesRead = 0;
  // Read on each request for a value, so a test may change an entry after the page is shown. A key
  // that is absent reads as nil.
  std::map<std::string, Ref<Object>> values;
  // Pairs of value and row in the order they were set. The row is kept by reference, so tests can
  // compare it by identity.
  std::vector<std::pair<Ref<Object>, Ref<PSSpecifier>>> sets;
  std::vector<Ref<Object>> taps;  // the argument of each button action (nil for none)
  int cellsAsked = 0;

  Ref<NSArray> rows() const { return _specifiers; }

  // Ties each message to a method of this class. The methods can stay private because the
  // framework reaches them through the runtime; one left out of this list would fall through to
  // PSListController.
  static objc::ClassDefinition definition() {
    return {kClassName,
            "PSListController",
            &objc::makeInstance<TestPage>,
            {
                objc::method<&TestPage::pageSpecifiers>(msg::specifiers),
                objc::method<&TestPage::read>(msg::readPreferenceValue),
                objc::method<&TestPage::store>(msg::setPreferenceValue_specifier),
                objc::method<&TestPage::tapWithRow>(msg::tapWithRow),
                objc::method<&TestPage::tapAlone>(msg::tapAlone),
                objc::method<&TestPage::cellForRow>(msg::tableView_cellForRowAtIndexPath),
            },
            {}};
  }

 private:
  Ref<NSArray> pageSpecifiers() {
    ++specifiersAsked;
    // The list is built once and then kept in the framework's own `_specifiers`, so edits made
    // there survive later requests. Without a `build` function the page has an empty list, not
    // nil.
    if (!_specifiers) _specifiers = build ? build(this) : NSArray::make();
    return _specifiers;
  }
  Ref<Object> read(PSSpecifier* row) {
    ++valuesRead;
    auto it = values.find(row->key());
    return it == values.end() ? nullptr : it->second;
  }
  void store(Object* value, PSSpecifier* row) {
    // The value is kept as well as recorded, so the row shows the new value the next time it is
    // read.
    values[row->key()] = value;
    sets.emplace_back(value, row);
  }
  void tapWithRow(Object* row) { taps.emplace_back(row); }
  // The nil entry keeps the tap countable even though the action carried no argument.
  void tapAlone() { taps.emplace_back(nullptr); }
  // Overrides the framework's cell and calls it first, as a page that colours its titles does.
  Ref<UITableViewCell> cellForRow(UITableView* table, NSIndexPath* indexPath) {
    ++cellsAsked;
    // The lookup starts above TestPage, not above the class of `this`; sending the message in the
    // ordinary way would come back to this method without end.
    return objc::sendSuper<Ref<UITableViewCell>>(objc::classOf<TestPage>(), this,
                                                 msg::tableView_cellForRowAtIndexPath, table, indexPath);
  }
};

// A detail page that records that it was made with `init`.
class DetailPage : public PSListController {
 public:
  static constexpr const char* kClassName = "DetailPage";
  bool initialised = false;

  static objc::ClassDefinition definition() {
    return {kClassName,
            "PSListController",
            &objc::makeInstance<DetailPage>,
            {objc::method<&DetailPage::init>(msg::init)},
            {}};
  }

 private:
  Ref<Object> init() {
    // Set only when the `init` message is sent, so making the C++ object alone leaves it false.
    initialised = true;
    return objc::sendSuper<Ref<Object>>(objc::classOf<DetailPage>(), this, msg::init);
  }
};

// A custom cell that records the style and row it was made with.
class CustomCell : public PSTableCell {
 public:
  static constexpr const char* kClassName = "CustomCell";
  Ref<PSSpecifier> madeFor;

  static objc::ClassDefinition definition() {
    return {kClassName,
            "PSTableCell",
            &objc::makeInstance<CustomCell>,
            {objc::method<&CustomCell::initWithRow>(msg::initWithStyle_reuseIdentifier_specifier)},
            {}};
  }

 private:
  Ref<Object> initWithRow(NSInteger style, NSString* reuseIdentifier, PSSpecifier* row) {
    // Noted before the framework's initialiser runs, which then still receives all three arguments
    // and sets the cell up.
    madeFor = row;
    return objc::sendSuper<Ref<Object>>(objc::classOf<CustomCell>(), this,
                                        msg::initWithStyle_reuseIdentifier_specifier, style, reuseIdentifier,
                                        row);
  }
};

// Registers the classes of a Settings process. The frameworks come first because the tests'
// classes name PSListController and PSTableCell as their superclasses.
inline void setUpSettingsFrameworks(device::Process& process) {
  process.runtime().addClasses(uikit::uikitClasses());
  process.runtime().addClasses(preferencesClasses());
  process.runtime().addClasses({TestPage::definition(), DetailPage::definition(), CustomCell::definition()});
}

class FrameworkTest : public ::testing::Test {
 protected:
  // Gives each test its own device directory, named after suite and test, so tests do not share
  // files. The process must be launched before its scope can open. The post log is cleared last,
  // so that a test sees only posts made after the launch.
  FrameworkTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::path(::testing::TempDir()) /
           (std::string("prefs-framework-") + info->test_suite_name() + "-" + info->name());
    // Clears what an interrupted run may have left under the same name.
    std::filesystem::remove_all(root);
    device = std::make_unique<device::Device>(drivers::deviceOptions(
        root,
        {.standardApps = false,
         .moreApps = {drivers::bareSettingsApp({"UIKit and the list framework", &setUpSettingsFrameworks})},
         .installed = drivers::Installed::nothing()}));
    settings = device->launch(device::kSettingsBundleId);
    scope.emplace(*settings);
    device->postLog().clear();
  }
  // Takes things down in the reverse order of their making: pages first, then the process scope,
  // then the device that owns the process. The directory goes last, when no device is left to use
  // it.
  ~FrameworkTest() override {
    navigation = nullptr;
    scope.reset();
    device.reset();
    std::filesystem::remove_all(root);
  }

  // A page of the tests' own class, shown as the root of a navigation controller.
  Ref<TestPage> showPage(std::function<Ref<NSArray>(TestPage*)> build) {
    auto page = uikit::UIViewController::makeOf<TestPage>();
    // `build` must be in place before the view is asked for, since loading the page can ask for
    // its rows.
    page->build = std::move(build);
    navigation = uikit::UINavigationController::withRoot(page);
    page->view();
    return page;
  }

  void writeFile(const std::string& devicePath, const std::string& bytes) {
    // Drops the leading slash, because joining an absolute path would discard `root`:
    // "/private/var/a" becomes root/private/var/a. The path must therefore start with a slash.
    auto host = root / devicePath.substr(1);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << bytes;
  }

  // Makes a row that reads and writes through `target` with the standard getter and setter.
  // Without a key the property is left unset. Detail class and button action are set afterwards by
  // the tests that need them.
  static Ref<PSSpecifier> row(const char* title, long cellType, Object* target, const char* key = nullptr) {
    Ref<PSSpecifier> spec = PSSpecifier::preferenceSpecifierNamed(
        NSString::make(title), target, msg::setPreferenceValue_specifier, msg::readPreferenceValue, nullptr,
        cellType, nullptr);
    if (key) spec->setProperty(NSString::make(key), property::kKey);
    return spec;
  }
  static Ref<NSArray> array(std::initializer_list<Ref<Object>> objects) { return NSArray::make(objects); }
  static std::vector<std::string> titles(const NSArray* rows) {
    std::vector<std::string> names;
    for (const Ref<Object>& object : *rows) {
      auto* spec = dynamic_cast<PSSpecifier*>(object.get());
      // A "-" stands in for a nameless row or an object that is no row, so positions in the result
      // match those in the list.
      names.push_back(spec && spec->name() ? spec->name()->utf8() : "-");
    }
    return names;
  }

  std::filesystem::path root;
  std::unique_ptr<device::Device> device;
  // Borrowed from `device`, so it must not be used once the device is reset.
  device::Process* settings = nullptr;
  // Optional, so that it can open after the launch and close before the device goes.
  std::optional<device::ProcessScope> scope;
  // Keeps the shown page in a navigation stack, whose depth tells whether a tap pushed another
  // page.
  Ref<uikit::UINavigationController> navigation;
};

}  // namespace preferences_test
