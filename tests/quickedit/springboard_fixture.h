// SpringBoard with UIKit, the Quick Edit page classes and a preference manager whose getters answer
// what the test sets, so a page's switches can be checked against the manager and its writes and
// posts against the store and the post log.
#pragma once

#include "quickedit/pages/messages.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/corefoundation/notification_log.h"
#include "platform/device/device.h"
#include "platform/foundation/foundation.h"
#include "platform/objc/registration.h"
#include "platform/uikit/uikit.h"
#include "quickedit/dock_blur_picker/screen.h"
#include "quickedit/pages/page_list.h"
#include "store/store.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"

namespace quick_edit_test {

using foundation::NSNumber;
using objc::Ref;

// The manager's answers, by getter name, and the getters it has.
struct ManagerState {
  std::set<std::string> getters;
  std::map<std::string, bool> answers;
  Ref<objc::Object> shared;
};
inline ManagerState& managerState() {
  static ManagerState state;
  return state;
}

inline bool answerGetter(objc::id, objc::SEL cmd) {
  return managerState().answers[objc::sel_getName(cmd)];
}
inline Ref<objc::Object> sharedPrefs() {
  ManagerState& state = managerState();
  if (!state.shared) state.shared = objc::classForName("TKVLUPrefManager")->createInstance();
  return state.shared;
}

inline objc::ClassDefinition testManagerDefinition() {
  objc::ClassDefinition definition{"TKVLUPrefManager",
                                   "NSObject",
                                   nullptr,
                                   {objc::classMethod<&sharedPrefs>(velumo_qe::msg::sharedPrefs)},
                                   {}};
  for (const std::string& getter : managerState().getters)
    definition.methods.push_back(objc::method<&answerGetter>(objc::sel_registerName(getter)));
  return definition;
}

struct BootOptions {
  bool withManager = true;     // the preference manager class exists
  bool withEffectView = true;  // SpringBoard has SBWallpaperEffectView
};

class SpringBoardTest : public ::testing::Test {
 protected:
  // Boots the device with SpringBoard running; the manager's getters are `getters`.
  void boot(std::set<std::string> getters, BootOptions options = {}) {
    managerState() = {std::move(getters), {}, nullptr};
    device = std::make_unique<device::Device>(drivers::deviceOptions(
        folder.path(),
        {.homeScreenComponent = false,
         .wallpaperEffectView = options.withEffectView,
         .springBoardFrameworks = {{"QuickEdit", options.withManager ? &setUpPagesAndManager : &setUpPages}},
         .installed = drivers::Installed::nothing()}));
    springboard = device->launch(device::kSpringBoardBundleId);
    ASSERT_NE(springboard, nullptr);
    scope = std::make_unique<device::ProcessScope>(*springboard);
    device->postLog().takeNew();
  }
  void TearDown() override {
    managerState() = {};
    scope.reset();
    device.reset();
  }

  // A new page of that class, its view loaded.
  Ref<uikit::UIViewController> openPage(const char* className) {
    objc::Class* cls = objc::objc_getClass(className);
    EXPECT_NE(cls, nullptr) << className;
    if (!cls) return nullptr;
    Ref<uikit::UIViewController> page = objc::ref_cast<uikit::UIViewController>(
        objc::send<Ref<objc::Object>>(cls->createInstance(), foundation::msg::init));
    page->view();
    return page;
  }
  static Ref<uikit::UITableView> tableOf(uikit::UIViewController* page) {
    return objc::send<Ref<uikit::UITableView>>(page, velumo_qe::msg::rootTableView);
  }

  // The posts since the last call, one line each: "notify NAME" (notify_post), "darwin NAME",
  // "distributed NAME {user info}" with keys in order and values as JSON.
  std::vector<std::string> posts() {
    std::vector<std::string> lines;
    for (const corefoundation::PostRecord& record : device->postLog().takeNew()) {
      std::string line = record.byName ? "notify" : corefoundation::centreName(record.centre);
      line += " " + record.name;
      if (record.userInfo) line += " " + json(record.userInfo.get());
      lines.push_back(line);
    }
    return lines;
  }
  static std::string json(const foundation::NSDictionary* dictionary) {
    std::string text = "{";
    for (const auto& [key, value] : dictionary->entries()) {
      if (text.size() > 1) text += ",";
      text += "\"" + key + "\":";
      if (auto* number = dynamic_cast<const NSNumber*>(value.get()))
        text += number->kind() == NSNumber::Kind::Bool ? (number->boolValue() ? "true" : "false")
                                                       : std::to_string(number->longLongValue());
      else if (auto* string = dynamic_cast<const foundation::NSString*>(value.get()))
        text += "\"" + string->utf8() + "\"";
      else
        text += "?";
    }
    return text + "}";
  }

  test_support::TempFolder folder{"velumo-qe-test"};
  std::unique_ptr<device::Device> device;
  device::Process* springboard = nullptr;
  std::unique_ptr<device::ProcessScope> scope;

 private:
  static void setUpPages(device::Process& process) {
    process.runtime().addClasses(velumo_qe::quickEditPageClasses());
    process.runtime().addClasses(velumo_qe::dockBlurPickerClasses());
  }
  static void setUpPagesAndManager(device::Process& process) {
    process.runtime().addClass(testManagerDefinition());
    setUpPages(process);
  }
};

}  // namespace quick_edit_test
