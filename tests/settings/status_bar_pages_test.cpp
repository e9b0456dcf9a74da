// The Status Bar page's item announcements: after the general change, a row that carries an item
// number (Clock is item 0) also posts that number and the stored value, with the page's string
// object; a row without one posts the general change alone.
#include "tests/settings/settings_fixture.h"
#include "tools/drivers/page_inspector.h"

namespace settings_test {
namespace {

TEST_F(SettingsTest, StatusBarItemRowsAnnounceTheirItemWithTheStringObject) {
  boot();
  Ref<preferences::PSListController> page = open("Status Bar");
  const std::string general = "darwin com.tarnwick.velumo2.settings";
  const std::string items =
      "distributed com.tarnwick.velumo2.statusbaritems object=\"string object\" userInfo=";
  const struct {
    const char* row;
    bool on;
    std::vector<std::string> posts;
  } cases[] = {
      {"Clock", true, {general, items + "{\"barItem\" = 0, \"enabled\" = 1}"}},
      {"Clock", false, {general, items + "{\"barItem\" = 0, \"enabled\" = 0}"}},
      {"Airplane Mode", true, {general, items + "{\"barItem\" = 20, \"enabled\" = 1}"}},
      {"Tethering", true, {general}},
      {"No Bold Text", true, {general}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(drivers::setSwitch(page, c.row, c.on)) << c.row;
    EXPECT_EQ(postLines(), c.posts) << c.row << (c.on ? " on" : " off");
  }
}

}  // namespace
}  // namespace settings_test
