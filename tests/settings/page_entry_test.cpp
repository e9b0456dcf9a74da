// A page of the tests' own as one entry: its description names its class, and its posts take
// their user info from a constant, the value just stored and a property of the changed row.
#include "settings/shell/page_pattern.h"
#include "tests/settings/settings_fixture.h"
#include "tools/drivers/page_inspector.h"

namespace settings_test {
namespace {

using namespace velumo;

constexpr RowSpec kEntryRows[] = {
    group("Items"),
    switchRow("Clock", "showClock").with("statusBarItem", integer(3)),
    switchRow("Plain", "plain"),
};
constexpr InfoEntry kItemInfo[] = {
    {"kind", text("item")},
    {"enabled", changedValue()},
    {"barItem", rowProperty("statusBarItem")},  // left out for a row without it
};
constexpr PostSpec kEntryPosts[] = {
    {.centre = Centre::Distributed, .name = "com.test.items", .userInfo = kItemInfo},
    {.centre = Centre::Distributed, .name = "com.test.later", .userInfo = kItemInfo, .delay = 1},
};
constexpr PageDescription kEntryPage{.className = "EntryTestPage",
                                     .dictionary = "StatusBar_Defaults",
                                     .rows = kEntryRows,
                                     .posts = kEntryPosts};

class PageEntryTest : public SettingsTest {
 protected:
  void SetUp() override {
    boot();
    settings->runtime().addClass(areaPageDefinition<kEntryPage>());
  }
  // The user info of the posts named `name` since the last look, each as "kind enabled barItem"
  // ("-" for an entry left out).
  std::vector<std::string> userInfos(const std::string& name) {
    std::vector<std::string> shown;
    for (const corefoundation::PostRecord& record : posts()) {
      if (record.name != name) continue;
      std::string line;
      for (const char* key : {"kind", "enabled", "barItem"}) {
        objc::Object* value = record.userInfo ? record.userInfo->objectForKey(key) : nullptr;
        line += (line.empty() ? "" : " ") + (!value ? "-"
                                             : key == std::string("kind")
                                                 ? "item"
                                                 : std::to_string(foundation::intValue(value)));
      }
      shown.push_back(line);
    }
    return shown;
  }
};

TEST_F(PageEntryTest, PostsTakeTheirUserInfoFromTheChange) {
  auto page = objc::ref_dynamic_cast<TKVelumoAreaListController>(objc::send<Ref<objc::Object>>(
      objc::objc_getClass(kEntryPage.className)->createInstance(), foundation::msg::init));
  ASSERT_TRUE(page);
  hosts::settingsNavigation()->pushViewController(page, false);

  ASSERT_TRUE(drivers::setSwitch(page, "Clock", true));
  ASSERT_TRUE(drivers::setSwitch(page, "Plain", true));
  EXPECT_EQ(userInfos("com.test.items"), (std::vector<std::string>{"item 1 3", "item 1 -"}));

  // A delayed post carries what the change was when it was made.
  ASSERT_TRUE(drivers::setSwitch(page, "Clock", false));
  device->advance(1.5);
  EXPECT_EQ(userInfos("com.test.later"), (std::vector<std::string>{"item 1 3", "item 1 -", "item 0 3"}));
}

}  // namespace
}  // namespace settings_test
