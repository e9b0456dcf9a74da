// Another program may store a value of any kind under any key. Every page, hook library and Quick
// Edit page takes a value of a kind it does not expect as absent: nothing under a key stops a
// process. The keys come from the pages themselves: every page reachable from the bundle's root is
// opened, its rows' keys collected, and its switches turned on so the rows they show are reached.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hooks/camera/state.h"
#include "hooks/phone/state.h"
#include "platform/device/device.h"
#include "platform/hosts/settings_app.h"
#include "platform/preferences/list_items_controller.h"
#include "quickedit/pages/messages.h"
#include "quickedit/pages/page_list.h"
#include "settings/shell/page_pattern.h"
#include "store/read.h"
#include "store/write.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"
#include "tools/drivers/page_inspector.h"

namespace {

using foundation::NSArray;
using foundation::NSDictionary;
using foundation::NSNumber;
using foundation::NSString;
using objc::Ref;
using preferences::PSListController;
using preferences::PSSpecifier;

// A row that reads a stored value: where it is stored, and what it is.
struct StoredKey {
  std::string dictionary;
  std::string key;
  bool operator<(const StoredKey& other) const {
    return std::tie(dictionary, key) < std::tie(other.dictionary, other.key);
  }
};

// A page reached from the root page by tapping these link titles in turn.
struct Visit {
  std::vector<std::string> path;
  std::string className;
};

std::string textProperty(const PSSpecifier* row, const char* name) {
  auto* text = dynamic_cast<NSString*>(row->property(name));
  return text ? text->utf8() : std::string();
}

bool isStepper(const PSSpecifier* row) {
  return foundation::describe(row->property(preferences::property::kCellClass)).find("Stepper") !=
         std::string::npos;
}

class StoredValueKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device = std::make_unique<device::Device>(drivers::deviceOptions(folder.path()));
    settings = device->launch(device::kSettingsBundleId);
    ASSERT_NE(settings, nullptr);
    scope = std::make_unique<device::ProcessScope>(*settings);
    ASSERT_TRUE(hosts::settingsRootList()->openEntryOfBundle("Velumo"));
    rootDepth = hosts::settingsNavigation()->depth();
    crawl({});
  }
  void TearDown() override {
    scope.reset();
    device.reset();
  }

  static Ref<PSListController> topPage() {
    return objc::ref_dynamic_cast<PSListController>(hosts::settingsNavigation()->topViewController());
  }

  // Every page a link leads to, once per class, depth first.
  void crawl(const std::vector<std::string>& path) {
    Ref<PSListController> page = topPage();
    visits.push_back({path, page->isa()->name()});
    std::vector<std::string> links;
    for (const Ref<objc::Object>& item : *page->specifiers())
      if (auto* row = dynamic_cast<PSSpecifier*>(item.get());
          row && row->name() && !row->values() &&
          (row->cellType() == preferences::PSLinkCell || row->cellType() == preferences::PSLinkListCell))
        links.push_back(row->name()->utf8());
    for (const std::string& link : links) {
      Ref<PSListController> from = reopen(path);
      const std::size_t depth = hosts::settingsNavigation()->depth();
      if (!drivers::tapRow(from, link) || hosts::settingsNavigation()->depth() != depth + 1) continue;
      Ref<PSListController> opened = topPage();
      if (!opened || dynamic_cast<preferences::PSListItemsController*>(opened.get()) ||
          seen.contains(opened->isa()->name()))
        continue;
      seen.insert(opened->isa()->name());
      std::vector<std::string> deeper = path;
      deeper.push_back(link);
      crawl(deeper);
    }
  }

  // Opens the page at `path` afresh (so it reads the store anew) and answers it.
  Ref<PSListController> reopen(const std::vector<std::string>& path) {
    while (hosts::settingsNavigation()->depth() > rootDepth)
      hosts::settingsNavigation()->popViewControllerAnimated(false);
    for (const std::string& link : path) EXPECT_TRUE(drivers::tapRow(topPage(), link)) << link;
    return topPage();
  }

  // The stored keys the shown page's rows read, each with whether its row is a switch.
  static std::map<StoredKey, const PSSpecifier*> keysOf(PSListController* page) {
    std::map<StoredKey, const PSSpecifier*> keys;
    auto* area = dynamic_cast<velumo::TKVelumoAreaListController*>(page);
    for (const Ref<objc::Object>& item : *page->specifiers()) {
      auto* row = dynamic_cast<PSSpecifier*>(item.get());
      if (!row) continue;
      std::string dictionary = textProperty(row, "defaultsKey");
      if (dictionary.empty() && area) dictionary = std::string(area->description().dictionary);
      std::string key = row->key();
      if (key.empty()) key = textProperty(row, "colorKey");
      if (!dictionary.empty() && !key.empty()) keys.emplace(StoredKey{dictionary, key}, row);
    }
    return keys;
  }

  // Every key of every page, after turning on every switch so the rows they show are read too.
  std::set<StoredKey> allKeys(std::set<StoredKey>* switches) {
    std::set<StoredKey> keys;
    for (int round = 0; round < 4; ++round) {
      const std::size_t before = keys.size();
      for (const Visit& visit : visits)
        for (const auto& [stored, row] : keysOf(reopen(visit.path))) {
          keys.insert(stored);
          if (row->cellType() == preferences::PSSwitchCell && switches->insert(stored).second)
            store::writeValue(stored.dictionary, stored.key, NSNumber::numberWithBool(true));
        }
      if (keys.size() == before) break;
    }
    return keys;
  }

  static void storeUnder(const std::set<StoredKey>& keys, objc::Object* value) {
    for (const StoredKey& stored : keys) store::writeValue(stored.dictionary, stored.key, value);
  }

  test_support::TempFolder folder{"velumo-stored-kinds-test"};
  std::unique_ptr<device::Device> device;
  device::Process* settings = nullptr;
  std::unique_ptr<device::ProcessScope> scope;
  std::size_t rootDepth = 0;
  std::vector<Visit> visits;
  std::set<std::string> seen;
};

struct OddValue {
  const char* name;
  std::function<Ref<objc::Object>()> make;
};
const OddValue kOddValues[] = {
    {"an array", [] { return Ref<objc::Object>(NSArray::make({NSNumber::numberWithInt(1)})); }},
    {"a dictionary", [] { return Ref<objc::Object>(NSDictionary::make()); }},
    {"a string", [] { return Ref<objc::Object>(NSString::make("not a number")); }},
    {"NaN", [] { return Ref<objc::Object>(NSNumber::numberWithDouble(std::nan(""))); }},
};

TEST_F(StoredValueKindsTest, EveryPageLibraryAndQuickEditPageTakesAValueOfAnotherKindAsAbsent) {
  std::set<StoredKey> switches;
  const std::set<StoredKey> keys = allKeys(&switches);
  ASSERT_GT(visits.size(), 25u);
  ASSERT_TRUE(keys.contains({"HomeScreen_Defaults", "userIconCountColumnsPortrait"}));
  ASSERT_TRUE(keys.contains({"Icon_Defaults", "userStyleForIconBadgeColoring"}));
  std::set<StoredKey> values;
  for (const StoredKey& stored : keys)
    if (!switches.contains(stored)) values.insert(stored);

  for (const OddValue& odd : kOddValues) {
    SCOPED_TRACE(odd.name);
    // Every value row odd with its switch on, then every key odd, switches too.
    for (const std::set<StoredKey>* oddKeys :
         std::initializer_list<const std::set<StoredKey>*>{&values, &keys}) {
      storeUnder(switches, NSNumber::numberWithBool(true));
      storeUnder(*oddKeys, odd.make());
      for (const Visit& visit : visits) {
        Ref<PSListController> page = reopen(visit.path);
        ASSERT_EQ(page->isa()->name(), visit.className);
        EXPECT_FALSE(drivers::renderPage(drivers::shownSections(page)).empty()) << visit.className;
      }
    }
    // The hook libraries load their flags from the same file: nothing stops their hosts, and a
    // flag under an odd value reads as absent (off).
    device->terminate(device::kPhoneBundleId);
    device->terminate(device::kCameraBundleId);
    device::Process* phone = device->launch(device::kPhoneBundleId);
    device::Process* camera = device->launch(device::kCameraBundleId);
    ASSERT_TRUE(phone && camera);
    {
      device::ProcessScope in(*phone);
      EXPECT_GT(hook_scheme::hookState<velumo_phone::State>().loaderRuns, 0u);
      EXPECT_FALSE(hook_scheme::hookState<velumo_phone::State>().hideRecents);
    }
    {
      device::ProcessScope in(*camera);
      EXPECT_GT(hook_scheme::hookState<velumo_camera::State>().loaderRuns, 0u);
    }
    // Quick Edit's pages read their switches through the home screen's preference manager.
    device::Process* springboard = device->launch(device::kSpringBoardBundleId);
    ASSERT_NE(springboard, nullptr);
    {
      device::ProcessScope in(*springboard);
      for (const objc::ClassDefinition& definition : velumo_qe::quickEditPageClasses()) {
        objc::Class* cls = objc::objc_getClass(definition.name);
        ASSERT_NE(cls, nullptr) << definition.name;
        auto page = objc::ref_cast<uikit::UIViewController>(
            objc::send<Ref<objc::Object>>(cls->createInstance(), foundation::msg::init));
        page->view();
        auto table = objc::ref_dynamic_cast<uikit::UITableView>(
            objc::send<Ref<objc::Object>>(page, velumo_qe::msg::rootTableView));
        ASSERT_NE(table, nullptr) << definition.name;
        EXPECT_FALSE(table->layoutRows().empty()) << definition.name;
      }
    }
    device->launch(device::kSettingsBundleId);
  }
}

// A stored number that is not finite (written by another program) on a stepper: the row shows a
// number (its default for NaN, the end of its range for an infinity), and the first press towards
// the inside of the range stores a finite number.
TEST_F(StoredValueKindsTest, EveryStepperShowsAndStoresANumberOverAStoredNumberThatIsNotFinite) {
  std::set<StoredKey> switches;
  allKeys(&switches);
  std::set<std::string> pagesWithSteppers;
  for (const Visit& visit : visits) {
    std::set<StoredKey> steppers;
    for (const auto& [stored, row] : keysOf(reopen(visit.path)))
      if (isStepper(row)) steppers.insert(stored);
    if (steppers.empty()) continue;
    pagesWithSteppers.insert(visit.className);
    for (const StoredKey& stored : steppers) {
      for (double odd : {std::nan(""), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(visit.className + " " + stored.key + " " + std::to_string(odd));
        store::writeValue(stored.dictionary, stored.key, NSNumber::numberWithDouble(odd));
        Ref<PSListController> page = reopen(visit.path);
        // The stepper's row by its key: a title may show the count it stands for.
        const std::map<StoredKey, const PSSpecifier*> rows = keysOf(page);
        const PSSpecifier* row = rows.at(stored);
        const std::string shownTitle = row->name() ? row->name()->utf8() : "";
        int occurrence = 1;
        for (const Ref<objc::Object>& item : *page->specifiers()) {
          auto* other = dynamic_cast<PSSpecifier*>(item.get());
          if (other == row) break;
          if (other && isStepper(other) && other->name() && other->name()->utf8() == shownTitle) ++occurrence;
        }
        for (const drivers::ShownSection& section : drivers::shownSections(page))
          for (const drivers::ShownRow& shown : section.rows)
            EXPECT_TRUE(shown.value.find("nan") == std::string::npos &&
                        shown.value.find("inf") == std::string::npos)
                << shown.title << " = " << shown.value;
        ASSERT_TRUE(drivers::pressStepper(page, drivers::RowTitle(shownTitle, occurrence), !(odd > 0)));
        auto* number =
            dynamic_cast<NSNumber*>(store::readDictionary(stored.dictionary)->objectForKey(stored.key));
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(std::isfinite(number->doubleValue())) << number->doubleValue();
      }
    }
  }
  for (const char* page :
       {"TKVelumoDockListController", "TKVelumoAppSwitcherListController", "TKVelumoHomeScreenListController",
        "TKVelumoMusicListController", "TKVelumoCustomCCTimersListController"})
    EXPECT_TRUE(pagesWithSteppers.contains(page)) << page;
}

}  // namespace
