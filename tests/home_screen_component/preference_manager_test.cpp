// The home-screen component's preference manager against the Quick Edit pages it serves, on the
// command line's device: the manager's getters come from Quick Edit's list of settings, so a switch
// whose setting the list lacks would always read off.
#include <gtest/gtest.h>

#include <memory>

#include "platform/device/device.h"
#include "platform/foundation/foundation.h"
#include "platform/uikit/uikit.h"
#include "quickedit/pages/messages.h"
#include "quickedit/pages/page_list.h"
#include "store/keys.h"
#include "store/write.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"

namespace {

using objc::Ref;

TEST(PreferenceManagerTest, WithEveryQuickEditSettingStoredOnEverySwitchOfEveryQuickEditPageShowsOn) {
  test_support::TempFolder folder{"velumo-manager-test"};
  device::Device device(drivers::deviceOptions(folder.path()));
  device::Process* springboard = device.launch(device::kSpringBoardBundleId);
  ASSERT_NE(springboard, nullptr);
  device::ProcessScope scope(*springboard);
  for (const store::StoreKey& setting : store::key::kQuickEditSwitches)
    store::writeValue(setting.dictionary, setting.key, foundation::NSNumber::numberWithBool(true).get());

  for (const objc::ClassDefinition& pageClass : velumo_qe::quickEditPageClasses()) {
    SCOPED_TRACE(pageClass.name);
    objc::Class* cls = objc::objc_getClass(pageClass.name);
    ASSERT_NE(cls, nullptr);
    Ref<uikit::UIViewController> page = objc::ref_cast<uikit::UIViewController>(
        objc::send<Ref<objc::Object>>(cls->createInstance(), foundation::msg::init));
    page->view();
    const Ref<uikit::UITableView> table =
        objc::ref_cast<uikit::UITableView>(objc::send(page.get(), velumo_qe::msg::rootTableView));
    ASSERT_NE(table, nullptr);
    bool anySwitch = false;
    for (const uikit::TableSection& section : table->layoutRows())
      for (const Ref<uikit::UITableViewCell>& cell : section.cells)
        if (auto* toggle = dynamic_cast<uikit::UISwitch*>(cell->accessoryView().get())) {
          anySwitch = true;
          EXPECT_TRUE(toggle->isOn()) << cell->textLabel()->text()->utf8();
        }
    EXPECT_TRUE(anySwitch);
  }
}

}  // namespace
