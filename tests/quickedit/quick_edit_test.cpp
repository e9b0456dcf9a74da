// Velumo_QE in SpringBoard on a simulated device: its start-up write, the home screen's editing
// contract it relies on, the preference manager, the edit box and the Quick Edit window.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/corefoundation/notification_log.h"
#include "platform/device/device.h"
#include "platform/foundation/foundation.h"
#include "platform/hosts/springboard_app.h"
#include "platform/objc/hooking.h"
#include "platform/uikit/uikit.h"
#include "quickedit/area_list.h"
#include "quickedit/dock_blur_picker/screen.h"
#include "quickedit/dock_blur_picker/tile.h"
#include "quickedit/messages.h"
#include "store/names.h"
#include "store/read.h"
#include "store/write.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"

namespace {

using foundation::NSNumber;
using foundation::NSString;
using hosts::SBIconController;
using hosts::SBIconView;
using objc::Ref;
namespace msg = velumo_qe::msg;

// The fixture owns a temporary folder and one device built on it. A test may first call
// makeDevice() or presetQuickEdit(), then boot(), which enters SpringBoard's process scope. The
// helpers below that look up classes or send messages rely on that scope, so they come after
// boot().
class QuickEditTest : public ::testing::Test {
 protected:
  // A device whose Velumo_QE is loaded into `host` (SpringBoard by default); nothing runs yet.
  void makeDevice(std::vector<std::string> hosts = {device::kSpringBoardBundleId}, bool pad = false) {
    device::DeviceOptions options =
        drivers::deviceOptions(folder.path(), {.pad = pad, .installed = {.hookLibraries = false}});
    // Replacing the bundle filter decides which processes load the first library. It must happen
    // before the options move into the device, since the test keeps no handle on them afterwards.
    options.libraries.front().filterBundles = std::move(hosts);
    device = std::make_unique<device::Device>(std::move(options));
  }
  // Boots the device and works in SpringBoard from then on.
  void boot(bool pad = false) {
    // A device already made by the test is kept, and then `pad` has no effect. That lets a test
    // choose other host bundles through makeDevice() and still use the normal boot.
    if (!device) makeDevice({device::kSpringBoardBundleId}, pad);
    device->boot();
    springboard = device->process(device::kSpringBoardBundleId);
    ASSERT_NE(springboard, nullptr);
    scope = std::make_unique<device::ProcessScope>(*springboard);
  }
  void TearDown() override {
    // The scope refers to a process that belongs to the device, so it has to go first.
    scope.reset();
    device.reset();
  }

  // Writes the store file before boot (XML form): `QuickEdit_Defaults` as the test wants it.
  void presetQuickEdit(const std::string& entries) {
    // The + 1 drops the first character of the store path, its leading slash. Joining an absolute
    // path with `/` would discard the folder and point at the real file system instead of the
    // test's own.
    const std::filesystem::path file = folder.path() / (store::kStoreFilePath + 1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>"
        << store::kQuickEditDefaults << "</key>\n<dict>" << entries << "</dict>\n</dict>\n</plist>\n";
  }
  // The value goes in as a boolean number under the Quick Edit dictionary. Tests that need the
  // edit box call this before they turn editing on.
  void setQuickEdit(const char* key, bool on) {
    store::writeValue(store::kQuickEditDefaults, key, NSNumber::numberWithBool(on).get());
  }
  // Time is simulated: animations and delayed work move on only when a test advances the device,
  // so checks at a given moment don't depend on the speed of the machine.
  void wait(double seconds) { device->advance(seconds); }

  static Ref<SBIconController> controller() { return SBIconController::sharedInstance(); }
  static Ref<uikit::UIView> boxOf(SBIconView* view) {
    return objc::send<Ref<uikit::UIView>>(view, msg::vlu_quickEditBoxView);
  }
  // The class is looked up by name at run time, as it exists only where the library has registered
  // it. The same call both creates the window on first use and returns it later.
  static Ref<uikit::UIWindow> window() {
    return objc::send<Ref<uikit::UIWindow>>(objc::objc_getClass("VelumoQuickEditWindow"),
                                            msg::sharedInstance);
  }
  // The result is empty when the window has no root controller, which is how a test sees that a
  // dismissal has dropped the stack. Callers that dereference it must have presented the window
  // first.
  static Ref<uikit::UINavigationController> windowStack() {
    return objc::ref_dynamic_cast<uikit::UINavigationController>(window()->rootViewController());
  }
  // The table of the page on top of the window, its view loaded as a shown page's is.
  static Ref<uikit::UITableView> topTable() {
    const Ref<uikit::UIViewController> top = windowStack()->topViewController();
    top->view();
    return objc::send<Ref<uikit::UITableView>>(top, msg::rootTableView);
  }

  // Declared first so that it is destroyed last: the device is built on this folder's path.
  test_support::TempFolder folder{"velumo-qe-library-test"};
  std::unique_ptr<device::Device> device;
  device::Process* springboard = nullptr;
  std::unique_ptr<device::ProcessScope> scope;
};

TEST_F(QuickEditTest, StartUpWritesAbsentSettingsToTheFileAsBooleansWithoutAPost) {
  boot();
  const Ref<foundation::NSMutableDictionary> file = store::readStoreFile();
  ASSERT_TRUE(file);
  // The two defaults differ, false for the menu and true for the fading labels, so a start-up
  // write that stored one value for both would fail here.
  for (const auto& [key, expected] : {std::pair{"userRequestsQuickEditMenu", false},
                                      std::pair{"userRequestsFadingLabelsInEditMode", true}}) {
    // The cast gives null both for a missing key and for a value that isn't a number, so the
    // assertion below covers both cases.
    auto* value = dynamic_cast<NSNumber*>(store::storedValue(file.get(), store::kQuickEditDefaults, key));
    ASSERT_NE(value, nullptr) << key;
    // A plain integer 0 or 1 would give the same boolValue(), so the kind is checked separately.
    EXPECT_EQ(value->kind(), NSNumber::Kind::Bool) << key;
    EXPECT_EQ(value->boolValue(), expected) << key;
  }
  // Nothing has taken from the log before this, so it covers the whole boot as well as the reads
  // above.
  EXPECT_TRUE(device->postLog().takeNew().empty());
}

// The preset dictionary exists but has no entries. It stays at zero entries after boot, so the
// presence of the dictionary, not of the single keys, decides whether the defaults are written.
TEST_F(QuickEditTest, StartUpLeavesPresentSettingsAloneEvenEmpty) {
  presetQuickEdit("");
  boot();
  const Ref<foundation::NSDictionary> settings = store::readDictionary(store::kQuickEditDefaults);
  EXPECT_TRUE(store::hasDictionary(store::kQuickEditDefaults));
  EXPECT_EQ(settings->count(), 0u);
}

TEST_F(QuickEditTest, OutsideSpringBoardOnlyTheSettingsAreWrittenAndTheLevelsExported) {
  // The filter names only the Phone app, so the library doesn't load into SpringBoard. The test
  // launches the app itself rather than going through boot().
  makeDevice({device::kPhoneBundleId});
  device::Process* phone = device->launch(device::kPhoneBundleId);
  // The checks run inside the Phone process because the store and the class table are looked up
  // for the current process.
  phone->run([] {
    EXPECT_TRUE(store::hasDictionary(store::kQuickEditDefaults));
    EXPECT_EQ(objc::objc_getClass("VLUQuickEditBoxView"), nullptr);
    EXPECT_EQ(objc::objc_getClass("VelumoQuickEditWindow"), nullptr);
  });
  const std::pair<const char*, double> levels[] = {{"UIWindowLevelNotificationCenter", 1056.0},
                                                   {"UIWindowLevelStatusBarLockScreen", 1052.0},
                                                   {"UIWindowLevelAlertReal", 1996.0},
                                                   {"UIWindowLevelTextEffects", 2100.0}};
  for (const auto& [name, level] : levels) {
    // The lookup gives the address of the exported variable, or null when there is no such symbol,
    // hence the assertion before it is read. The levels are whole numbers, which a double holds
    // exactly, so plain equality is enough.
    const double* exported = phone->symbol<double>(name);
    ASSERT_NE(exported, nullptr) << name;
    EXPECT_EQ(*exported, level) << name;
  }
}

TEST_F(QuickEditTest, TheManagerAnswersEachGetterFromTheStoreAtEachAsk) {
  boot();
  const Ref<objc::Object> manager =
      objc::send<Ref<objc::Object>>(objc::objc_getClass("TKVLUPrefManager"), msg::sharedPrefs);
  ASSERT_TRUE(manager);
  // A second ask must return the same object, not an equal one.
  EXPECT_EQ(manager,
            objc::send<Ref<objc::Object>>(objc::objc_getClass("TKVLUPrefManager"), msg::sharedPrefs));
  // Getters are called by name, so that the name can be compared with the store key. They are the
  // same word except for useCustomCallToAction, which reads the key useCustomActionText.
  auto asks = [&](const char* getter) { return objc::send<bool>(manager, objc::sel_registerName(getter)); };

  EXPECT_FALSE(asks("userDisablesEdgeAlerts")) << "absent dictionary";
  store::writeValue(store::kAlertsDefaults, "userDisablesEdgeAlerts", NSNumber::numberWithBool(true).get());
  EXPECT_TRUE(asks("userDisablesEdgeAlerts")) << "a value stored meanwhile shows at the next ask";
  store::writeValue(store::kLockScreenDefaults, "useCustomActionText", NSNumber::numberWithBool(true).get());
  EXPECT_TRUE(asks("useCustomCallToAction"));
  EXPECT_FALSE(objc::respondsToSelector(manager.get(), objc::sel_registerName("useCustomActionText")))
      << "the one getter named differently from its key";
  // An array is stored under a key that should hold a boolean. The getter must answer false rather
  // than fail on the wrong type.
  store::writeValue(store::kDockDefaults, "usesCustomDockBlur", foundation::NSArray::make().get());
  EXPECT_FALSE(asks("usesCustomDockBlur")) << "a value without a boolean reading";
}

// The contract the edit box relies on: the flag flips first, then each icon view gets its editing
// state and exactly one close-box update; nothing is laid out on the way.
struct EditingTrace {
  // One entry per close-box update, in call order: the icon's name followed by the states that
  // were already on, such as "Camera controller view animated".
  std::vector<std::string> updates;
  int layouts = 0;
  // The original implementations, filled in when the hooks are installed, so that the replacements
  // can pass the call on.
  void (*update)(objc::id, objc::SEL, bool) = nullptr;
  void (*layout)(objc::id, objc::SEL, double, bool) = nullptr;
};
// Global because the replacements are plain functions and can't capture anything. A test that uses
// it resets it first.
EditingTrace trace;

void tracedUpdate(objc::id self, objc::SEL cmd, bool animated) {
  auto* view = static_cast<SBIconView*>(self);
  // The states are read before the original runs, so the entry shows what a hook on this method
  // would find on arrival. If the controller's flag flipped after the views were updated, the word
  // "controller" would be missing.
  trace.updates.push_back(view->icon()->displayName()->utf8() +
                          (SBIconController::sharedInstance()->isEditing() ? " controller" : "") +
                          (view->isEditing() ? " view" : "") + (animated ? " animated" : ""));
  trace.update(self, cmd, animated);
}
void tracedLayout(objc::id self, objc::SEL cmd, double duration, bool domino) {
  ++trace.layouts;
  trace.layout(self, cmd, duration, domino);
}

TEST_F(QuickEditTest, SettingEditingFlipsTheFlagFirstAndUpdatesEachIconViewOnceWithoutLayout) {
  // No process has the bundle "none", so the library stays out and the test sees the home screen's
  // own behaviour. boot() keeps this device because it already exists.
  makeDevice({"none"});
  boot();
  trace = {};
  // Both hooks must be in place before editing starts, and both call through, so the home screen
  // still does its normal work while it is traced.
  objc::MSHookMessageEx(objc::objc_getClass("SBIconView"), msg::_updateCloseBoxAnimated, &tracedUpdate,
                        &trace.update);
  objc::MSHookMessageEx(objc::objc_getClass("SBIconListView"), msg::layoutIconsIfNeeded_domino, &tracedLayout,
                        &trace.layout);
  controller()->setIsEditing(true);
  // The whole list is compared, so a missing icon, a second update for the same icon or a changed
  // order fails as well as a missing state.
  EXPECT_EQ(trace.updates, (std::vector<std::string>{
                               "Camera controller view animated", "Settings controller view animated",
                               "Weather controller view animated", "Utilities controller view animated",
                               "Phone controller view animated", "Messages controller view animated"}));
  EXPECT_EQ(trace.layouts, 0);
  EXPECT_TRUE(hosts::springBoardIconView("Camera")->closeBox()) << "SpringBoard's own delete box";
  EXPECT_FALSE(hosts::springBoardIconView("Utilities")->closeBox()) << "a folder has none";
  controller()->setIsEditing(false);
  EXPECT_FALSE(hosts::springBoardIconView("Camera")->closeBox());
}

TEST_F(QuickEditTest, TheBoxClassRefusesOutsideEditingAndLeavesTheCloseBoxAlone) {
  boot();
  objc::Class* boxClass = objc::objc_getClass("VLUQuickEditBoxView");
  ASSERT_NE(boxClass, nullptr);
  EXPECT_EQ(boxClass->superclass(), objc::objc_getClass("SBCloseBoxView"));
  const coregraphics::CGRect frame{{0, 0}, {24, 24}};
  auto make = [&](objc::Class* cls) {
    return objc::send<Ref<objc::Object>>(cls->createInstance(), msg::initWithFrame, frame);
  };
  // The initializer returns nothing while the controller isn't editing. The superclass still
  // initializes at the same moment, so the refusal belongs to the subclass alone.
  EXPECT_FALSE(make(boxClass));
  EXPECT_TRUE(make(objc::objc_getClass("SBCloseBoxView")));
  controller()->setIsEditing(true);
  EXPECT_TRUE(make(boxClass));
}

TEST_F(QuickEditTest, TheBoxShowsTheQuickEditImageAndAnUnanimatedUpdateRemovesItAtOnce) {
  boot();
  // The setting is off by default, so it has to be on before editing starts for the icon views to
  // get the box.
  setQuickEdit("userRequestsQuickEditMenu", true);
  controller()->setIsEditing(true);
  const Ref<SBIconView> camera = hosts::springBoardIconView("Camera");
  // Holding this reference keeps the box alive after its removal, so its superview can still be
  // examined below.
  const Ref<uikit::UIView> box = boxOf(camera.get());
  ASSERT_TRUE(box);
  // The image views are reached by key because the box is known here only as a plain view.
  auto image = [&](const char* key) {
    return objc::send<Ref<uikit::UIImageView>>(box, msg::valueForKey, NSString::make(key))->image();
  };
  ASSERT_TRUE(image("_xColorBurnView"));
  EXPECT_EQ(image("_xColorBurnView")->path(),
            "/Library/Application Support/Velumo/ImageAssets.bundle/vlu_quickEditBoxView@2x.png");
  EXPECT_FALSE(image("_xPlusDView"));
  EXPECT_EQ(static_cast<uikit::UIControl*>(box.get())->targetCount(uikit::UIControlEventTouchDown), 1u);

  // Editing is still on at this point. The box goes because the update isn't animated, not because
  // editing has ended.
  objc::send<void>(camera, msg::_updateCloseBoxAnimated, false);
  EXPECT_FALSE(box->superview()) << "removed at once";
  EXPECT_EQ(boxOf(camera.get()), box) << "the reference stays until the next box replaces it";
  EXPECT_FALSE(objc::send<bool>(camera, msg::vlu_isShowingEditBox));
  EXPECT_EQ(camera->iconLabelAlpha(), 1);
}

coregraphics::CGRect (*originalImageFrame)(objc::id, objc::SEL) = nullptr;
// The height of 40 and the y of 30 differ on purpose: 40 - 14 gives the expected 26, while a
// result based on y would come out differently.
coregraphics::CGRect lowImageFrame(objc::id, objc::SEL) {
  return {{5, 30}, {50, 40}};
}

TEST_F(QuickEditTest, TheBoxSitsAtTheImageHeightMinus14WhateverTheImageY) {
  boot();
  // defaultIconImageFrame is a class method, so the hook goes on the class of the class object.
  // Hooking SBIconView itself would only replace an instance method.
  objc::MSHookMessageEx(objc::object_getClass(objc::objc_getClass("SBIconView")), msg::defaultIconImageFrame,
                        &lowImageFrame, &originalImageFrame);
  setQuickEdit("userRequestsQuickEditMenu", true);
  controller()->setIsEditing(true);
  const coregraphics::CGRect frame = boxOf(hosts::springBoardIconView("Camera").get())->frame();
  EXPECT_EQ(frame.origin.x, -5);
  EXPECT_EQ(frame.origin.y, 26);
  EXPECT_EQ(frame.size.width, 24);
  EXPECT_EQ(frame.size.height, 24);
}

TEST_F(QuickEditTest, TheWindowIsMadeOnceBelowTheScreenWithItsLevelCornersAndSecureFlag) {
  boot();
  const Ref<uikit::UIWindow> shared = window();
  ASSERT_TRUE(shared);
  EXPECT_EQ(window(), shared);
  EXPECT_TRUE(shared->isHidden());
  // This lies just above the 1996 exported as UIWindowLevelAlertReal and below the 2100 of
  // UIWindowLevelTextEffects.
  EXPECT_EQ(shared->windowLevel(), 1998.0);
  EXPECT_EQ(shared->layer()->cornerRadius(), 10);
  EXPECT_TRUE(shared->layer()->masksToBounds());
  EXPECT_TRUE(shared->isSecure());
  EXPECT_EQ(shared->backgroundColor()->alpha(), 0);
  // The window takes three quarters of a 375 × 667 screen: 281.25 × 500.25, centred at x = (375 -
  // 281.25) / 2 = 46.875. Its y of 667 puts it just below the bottom edge. These fractions are
  // exact in binary, so the frames can be compared directly.
  EXPECT_EQ(shared->frame(), (coregraphics::CGRect{{46.875, 667}, {281.25, 500.25}}));
}

TEST_F(QuickEditTest, EachPresentationBuildsANewStackAndADismissalDropsIt) {
  boot();
  const Ref<uikit::UIWindow> shown = window();
  objc::send<void>(shown, msg::presentWindowAnimated, false);
  EXPECT_FALSE(shown->isHidden());
  EXPECT_EQ(shown->frame().origin.y, 667) << "without animation the window stays where it is";

  objc::send<void>(shown, msg::presentWindowAnimated, true);
  const Ref<uikit::UINavigationController> first = windowStack();
  ASSERT_TRUE(first);
  const Ref<uikit::UITableView> table = topTable();
  ASSERT_TRUE(table);
  table->simulateSelectRow(uikit::NSIndexPath::indexPathForRow(0, 0).get());
  // Keeping the first page alive matters for the comparison below: were it freed, the next page
  // could be allocated at the same address and look like the same object.
  const Ref<uikit::UIViewController> page = first->topViewController();
  EXPECT_EQ(first->depth(), 2u);
  first->popViewControllerAnimated(true);
  table->simulateSelectRow(uikit::NSIndexPath::indexPathForRow(0, 0).get());
  EXPECT_NE(first->topViewController(), page) << "a new page each time the row is tapped";

  // Presenting again while the window is already up replaces the stack, so the page pushed above
  // is gone and the depth is back to 1.
  objc::send<void>(shown, msg::presentWindowAnimated, true);
  EXPECT_NE(windowStack(), first);
  EXPECT_EQ(windowStack()->depth(), 1u);
  wait(0.25);
  // The window has come to rest in the middle of the screen: (667 - 500.25) / 2 = 83.375.
  EXPECT_EQ(shown->frame().origin.y, 83.375);

  objc::send<void>(shown, msg::dismissWindowAnimated, false);
  EXPECT_TRUE(windowStack()) << "dismissing without animation does nothing";
  objc::send<void>(shown, msg::dismissWindowAnimated, true);
  // The stack must survive the dismissal animation. It is still there after 0.2 seconds and gone
  // by 0.25, so the two waits bracket the moment of the clean-up.
  wait(0.2);
  EXPECT_TRUE(windowStack());
  wait(0.05);
  EXPECT_FALSE(shown->rootViewController());
  EXPECT_EQ(shown->alpha(), 0);
  EXPECT_TRUE(shown->isHidden());
}

TEST_F(QuickEditTest, TheAreaListShowsIconsFromTheRelativeImagesPathAndPinsItsTable) {
  boot();
  objc::send<void>(window(), msg::presentWindowAnimated, true);
  const Ref<uikit::UITableView> table = topTable();
  const Ref<uikit::UIViewController> list = windowStack()->topViewController();
  const std::vector<uikit::TableSection>& sections = table->visibleSections();
  ASSERT_EQ(sections.size(), 1u);
  ASSERT_EQ(sections[0].cells.size(), velumo_qe::kAreas.size());
  const Ref<uikit::UITableViewCell> alerts = sections[0].cells[0];
  EXPECT_EQ(alerts->reuseIdentifier()->utf8(), "VLUQuickEditCell");
  ASSERT_TRUE(alerts->imageView()->image());
  // The path has no leading slash, unlike the edit box's image path, and is compared as it stands.
  EXPECT_EQ(alerts->imageView()->image()->path(),
            "Library/PreferenceBundles/Velumo.bundle/images/vluAppAlertsSettingsIcon@2x.png");
  // The row just past the last area is asked of the list directly, since the table itself wouldn't
  // show it. A cell still comes back, only without text.
  const Ref<uikit::UITableViewCell> beyond = objc::send<Ref<uikit::UITableViewCell>>(
      list, msg::tableView_cellForRowAtIndexPath, table,
      uikit::NSIndexPath::indexPathForRow(static_cast<foundation::NSInteger>(velumo_qe::kAreas.size()), 0));
  EXPECT_FALSE(beyond->textLabel()->text());

  // Constraints give frames only when layout runs, so it is forced here before the comparison.
  list->view()->layoutIfNeeded();
  EXPECT_EQ(table->frame(), list->view()->bounds()) << "the four edge constraints";
}

// The library registers the picker and SpringBoard brings the effect view: on a pad the Dock page's
// "Select Blur Style" row opens the picker, which fills the 576-wide window, so its tiles are
// 268 × 90 once the window is laid out; each tile's image and effect views fill its content and the
// number sits at the effect view's centre.
TEST_F(QuickEditTest, TheDockPagesRowOpensThePickerWhichLaysItsTilesOutToTheWindowsWidth) {
  // The pad flag counts only because no device has been made yet. A 768 × 1024 screen gives a
  // window of three quarters, 576 × 768.
  boot(true);
  objc::send<void>(window(), msg::presentWindowAnimated, true);
  // topTable() is asked again for the second tap because the first one pushes a page with a table
  // of its own.
  topTable()->simulateSelectRow(uikit::NSIndexPath::indexPathForRow(3, 0).get());  // "Dock"
  topTable()->simulateSelectRow(uikit::NSIndexPath::indexPathForRow(1, 1).get());  // "Select Blur Style"
  const auto picker = objc::ref_dynamic_cast<velumo_qe::VelumoDockBlurPickerViewController>(
      windowStack()->topViewController());
  ASSERT_TRUE(picker);
  // The tiles take their size from the width of the laid-out window, so this must come before the
  // frames and the cell are read.
  window()->layoutIfNeeded();
  EXPECT_EQ(picker->view()->frame(), (coregraphics::CGRect{{0, 0}, {576, 768}}));
  const Ref<velumo_qe::VelumoDockBlurPickerCollectionView> grid = picker->backdropCollectionView();
  EXPECT_EQ(grid->frame(), picker->view()->bounds());
  EXPECT_EQ(grid->numberOfItemsInSection(0), 22);
  const Ref<uikit::NSIndexPath> first = uikit::NSIndexPath::indexPathForRow(0, 0);
  EXPECT_EQ(grid->frameForItem(first), (coregraphics::CGRect{{10, 10}, {268, 90}}));
  // The second tile starts one gap after the first: 10 + 268 + 10 = 288. It ends at 556, inside
  // the 576 available, so two tiles share a row.
  EXPECT_EQ(grid->frameForItem(uikit::NSIndexPath::indexPathForRow(1, 0)).origin.x, 288);

  const auto tile = objc::ref_dynamic_cast<velumo_qe::VelumoDockBlurPickerCollectionViewCell>(
      grid->cellForItemAtIndexPath(first));
  ASSERT_TRUE(tile);
  const coregraphics::CGRect content{{0, 0}, {268, 90}};
  EXPECT_EQ(tile->backgroundImageView()->frame(), content);
  ASSERT_TRUE(tile->effectView());
  EXPECT_EQ(tile->effectView()->isa()->name(), "SBWallpaperEffectView");
  EXPECT_EQ(tile->effectView()->frame(), content);
  const coregraphics::CGRect label = tile->styleLabel()->frame();
  // Only the centre is checked, half of 268 and half of 90, so the size of the label may change
  // with its text or font.
  EXPECT_EQ(label.origin.x + label.size.width / 2, 134);
  EXPECT_EQ(label.origin.y + label.size.height / 2, 45);
}

}  // namespace
