// The control-centre area's pages, opened as a person opens them: their rows, the keys and kinds
// they store, their posts, and the rows their switches show and hide.
#include <filesystem>
#include <fstream>

#include "platform/corefoundation/notification_log.h"
#include "platform/foundation/notification_center.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"

namespace settingstest {
namespace {

using foundation::NSDictionary;
using preferences::PSListController;

const std::string kSettingsPost = "darwin com.tarnwick.velumo2.settings";

class ControlCenterAreaTest : public SettingsTest {
 protected:
  Ref<PSListController> openPath(const std::vector<std::string>& path) {
    while (hosts::settingsNavigation()->depth() > 2)
      hosts::settingsNavigation()->popViewControllerAnimated(false);
    for (const std::string& title : path) open(title);
    posts();
    return topPage();
  }
  std::vector<std::string> postLines() {
    std::vector<std::string> lines;
    for (const corefoundation::PostRecord& record : posts())
      lines.push_back(corefoundation::describe(record));
    return lines;
  }
  static std::string shown(PSListController* page) {
    return preferences::renderPage(preferences::shownSections(page));
  }
  // The stored value of `dictionary[key]` in the store file with its kind: "true", "2" (integer),
  // "0.6" (real, always with a point), "\"#ffffff\"" (string) or "(absent)".
  static std::string stored(const char* dictionary, const char* key) {
    Ref<NSDictionary> file = store::readStoreFile();
    auto* area = file ? dynamic_cast<NSDictionary*>(file->objectForKey(dictionary)) : nullptr;
    objc::Object* value = area ? area->objectForKey(key) : nullptr;
    if (auto* text = dynamic_cast<foundation::NSString*>(value)) return "\"" + text->utf8() + "\"";
    auto* number = dynamic_cast<foundation::NSNumber*>(value);
    if (!number) return value ? "(other)" : "(absent)";
    if (number->kind() == foundation::NSNumber::Kind::Bool) return number->boolValue() ? "true" : "false";
    if (!number->isReal()) return std::to_string(number->integerValue());
    std::string real = number->describe();
    return real.find('.') == std::string::npos ? real + ".0" : real;
  }
  // Pushes the page class as a link to it would.
  Ref<PSListController> push(const char* className) {
    auto page = objc::ref_cast<PSListController>(objc::send<Ref<objc::Object>>(
        objc::objc_getClass(className)->createInstance(), foundation::msg::init));
    hosts::settingsNavigation()->pushViewController(page, false);
    posts();
    return page;
  }
  void writeDeviceFile(const std::string& path, const std::string& bytes = "") {
    const auto host = folder.path() / path.substr(1);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << bytes;
  }
};

// Medusa

const char* const kMedusaRows =
    "group \"Slide Over\"\n"
    "switch \"Hide Grabber\" = off\n"
    "switch \"Dim Behind Slide Over\" = off\n"
    "  footer \"These apply wherever Slide Over is available.\"\n"
    "group \"\"\n"
    "switch \"Enable Medusa\" = off\n"
    "  footer \"If your device already supports Medusa there is no need to enable this\"\n"
    "group \"Slide Over Appearance\"\n"
    "switch \"Use Custom Blur\" = off\n";

TEST_F(ControlCenterAreaTest, MedusaStoresEveryRowAndPostsSettingsThenDockUpdate) {
  boot();
  Ref<PSListController> page = openPath({"Medusa"});
  EXPECT_EQ(shown(page), kMedusaRows);
  const std::pair<const char*, const char*> switches[] = {
      {"Hide Grabber", "userHidesSlideOverGrabber"},
      {"Dim Behind Slide Over", "userRequestsSlideOverDimming"},
      {"Enable Medusa", "userRequestsMedusaEnabled"},
      {"Use Custom Blur", "userRequestsCustomSlideOverBlur"},
  };
  const std::vector<std::string> medusaPosts = {kSettingsPost, "darwin com.tarnwick.velumo2.dockupdate"};
  for (const auto& [title, key] : switches) {
    ASSERT_TRUE(preferences::setSwitch(page, title, true)) << title;
    EXPECT_EQ(postLines(), medusaPosts) << title;
    EXPECT_EQ(stored("Medusa_Defaults", key), "true") << title;
  }
  // The blur style stands at the end, with no choice until one is made.
  EXPECT_TRUE(
      shown(page).ends_with("switch \"Use Custom Blur\" = on\n"
                            "group \"Slideover Background Blur Style\"\n"
                            "segment \"Blur Style\"\n"));
  ASSERT_TRUE(preferences::chooseSegment(page, "Blur Style", "Light"));
  EXPECT_EQ(postLines(), medusaPosts);
  EXPECT_EQ(stored("Medusa_Defaults", "userStyleForSideSwitcherBlur"), "2");
  ASSERT_TRUE(preferences::setSwitch(page, "Use Custom Blur", false));
  EXPECT_EQ(postLines(), medusaPosts);
  EXPECT_TRUE(shown(page).ends_with("switch \"Use Custom Blur\" = off\n"));
  EXPECT_EQ(stored("Medusa_Defaults", "userStyleForSideSwitcherBlur"), "2") << "removing rows keeps values";
}

// Custom Timers

// The titles of the timer rows, in the order shown (the last section).
std::vector<std::string> timerTitles(PSListController* page) {
  std::vector<std::string> titles;
  const std::vector<preferences::ShownSection> sections = preferences::shownSections(page);
  for (const preferences::ShownRow& row : sections.back().rows) titles.push_back(row.title);
  return titles;
}
using Titles = std::vector<std::string>;

TEST_F(ControlCenterAreaTest, TimersShowStoredCountsInTheChosenOrderAndPostTimersUpdateForSwitches) {
  boot();
  Ref<PSListController> page = push("TKVelumoCustomCCTimersListController");
  const std::string switches =
      "group \"\"\n"
      "switch \"Enabled\" = off\n"
      "group \"\"\n"
      "switch \"Launches App\" = off\n"
      "  footer \"Stock functionality is to open the app after taping a timer, this stops the app from "
      "opening "
      "to the foreground\"\n"
      "group \"\"\n"
      "switch \"Reverses Order\" = off\n"
      "  footer \"Switch the order the menu is presented\"\n"
      "group \"\"\n";
  // A fresh store: hour first, every count 0 with the singular unit.
  EXPECT_TRUE(shown(page).starts_with(switches));
  EXPECT_EQ(timerTitles(page), (Titles{"0 Hour", "0 Minute", "0 Minute", "0 Minute"}));

  ASSERT_TRUE(preferences::setSwitch(page, "Reverses Order", true));
  EXPECT_EQ(postLines(),
            (std::vector<std::string>{kSettingsPost, "darwin com.tarnwick.velumo2.timersupdate"}));
  EXPECT_EQ(stored("CustomTimer_Defaults", "reversesCCTimers"), "true");
  EXPECT_EQ(preferences::shownSections(page)[2].rows[0].value, "on");
  EXPECT_EQ(timerTitles(page), (Titles{"0 Minute", "0 Minute", "0 Minute", "0 Hour"}));

  // A stepper stores a count and tells the page, which reads the store again (also keys another
  // writer stored) and shows every count.
  const std::pair<const char*, double> counts[] = {
      {"oneMinuteTimer", 1}, {"fiveMinuteTimer", 5}, {"twentyMinuteTimer", -3}, {"oneHourTimer", 2}};
  for (const auto& [key, count] : counts)
    store::writeValue(store::kCustomTimerDefaults, key, foundation::NSNumber::numberWithDouble(count));
  foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
      foundation::NSString::make(store::notification::kStepperValueChanged),
      foundation::NSString::make("oneHourTimer"), nullptr);
  EXPECT_EQ(timerTitles(page), (Titles{"1 Minute", "5 Minutes", "-3 Minute", "2 Hours"}));
  EXPECT_EQ(postLines(), std::vector<std::string>{"local stepperValueChanged object=\"oneHourTimer\""})
      << "the page posts nothing";

  ASSERT_TRUE(preferences::setSwitch(page, "Reverses Order", false));
  EXPECT_EQ(timerTitles(page), (Titles{"2 Hours", "-3 Minute", "5 Minutes", "1 Minute"}));
  EXPECT_EQ(stored("CustomTimer_Defaults", "oneHourTimer"), "2.0") << "the switch write kept the counts";

  // Once the page is about to disappear it no longer follows the steppers.
  page->viewWillDisappear(false);
  store::writeValue(store::kCustomTimerDefaults, "oneHourTimer", foundation::NSNumber::numberWithDouble(3));
  foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
      foundation::NSString::make(store::notification::kStepperValueChanged), nullptr, nullptr);
  EXPECT_EQ(timerTitles(page).front(), "2 Hours");
}

}  // namespace
}  // namespace settingstest
