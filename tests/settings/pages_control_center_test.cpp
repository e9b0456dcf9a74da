// The control-centre area's pages, opened as a person opens them: their rows, the keys and kinds
// they store, their posts, and the rows their switches show and hide.
#include <filesystem>
#include <fstream>

#include "platform/corefoundation/notification_log.h"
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

}  // namespace
}  // namespace settingstest
