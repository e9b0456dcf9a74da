/*
 * Tests the command-line device's parts inside the test process, without starting the program. The
 * scenario tests build a device on a temporary folder, feed steps to a Scenario as text, and check
 * both the number run() answers and the exact error text. The start-up tests call the checks on
 * the device folder and on the scenario file directly: an empty answer means accepted, any other
 * text is the message. The last test checks how store keys and numbers are written as text, and
 * that the unusual numbers can be read back.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/foundation/foundation.h"
#include "store/names.h"
#include "tests/support/foundation_runtime_test.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"
#include "tools/json_text.h"
#include "tools/json_value.h"
#include "tools/scenario.h"
#include "tools/settings_screen.h"
#include "tools/startup_checks.h"

namespace {

using foundation::NSNumber;
using objc::Ref;

TEST(DeviceTool, AStoreWriteThatFailsIsReportedAndTheRunEndsNonZero) {
  test_support::TempFolder root{"velumo-tool-test"};
  // A folder where the store file belongs: nothing can be saved.
  std::filesystem::create_directories(root.path() /
                                      std::filesystem::path(store::kStoreFilePath).relative_path());
  device::Device device(drivers::deviceOptions(root.path()));
  std::ostringstream out, errors;
  device_tool::Scenario scenario(device, out);
  std::istringstream steps(
      "open settings\ntoggle \"Enable\" on\ntap \"Phone\"\ntoggle \"Contacts Tab\" on\n");
  EXPECT_EQ(scenario.run(steps, errors), 1);
  const std::string notSaved =
      "  not saved: /private/var/mobile/Library/Preferences/com.tarnwick.velumo2.plist: Is a directory\n";
  // The first step boots the device, and Quick Edit's start-up write fails too: that one is the
  // start-up's, not the first step's.
  EXPECT_EQ(errors.str(), "the device's start-up\n" + notSaved + "line 2: toggle \"Enable\" on\n" + notSaved +
                              "line 4: toggle \"Contacts Tab\" on\n" + notSaved);
}

TEST(DeviceTool, TappingALinkWhosePageDoesNotExistFailsNamingThePage) {
  test_support::TempFolder root{"velumo-tool-test"};
  device::Device device(drivers::deviceOptions(root.path()));
  std::ostringstream out, errors;
  device_tool::Scenario scenario(device, out);
  std::istringstream open("open settings\n");
  // An assertion that ends the test, because the lambda below needs the settings page to be open.
  ASSERT_EQ(scenario.run(open, errors), 0);
  // The Phone link as it is when its page class is missing from the bundle.
  device.frontmost()->run([] {
    Ref<preferences::PSListController> rootPage = device_tool::topSettingsPage();
    for (objc::Object* row : *rootPage->specifiers()) {
      auto* specifier = static_cast<preferences::PSSpecifier*>(row);
      if (specifier->name() && specifier->name()->utf8() == "Phone")
        specifier->setDetailControllerClass(nullptr);
    }
  });
  std::istringstream tap("tap \"Phone\"\n");
  EXPECT_EQ(scenario.run(tap, errors), 1);
  EXPECT_EQ(errors.str(),
            "line 1: tap \"Phone\"\n  the link \"Phone\" opens no page: the \"Phone\" page does not exist\n");
}

TEST(DeviceTool, ADeviceFolderThatCannotHoldADeviceIsRefusedBeforeAnyStep) {
  test_support::TempFolder folder{"velumo-root-test"};
  const auto file = folder.path() / "file";
  std::ofstream(file) << "x";
  // An empty problem means the root is accepted. The third case has a plain file as its parent,
  // hence "Not a directory"; the last lacks two levels, and both must be made.
  const struct {
    std::filesystem::path root;
    std::string problem;
  } cases[] = {
      {"", "--root needs a folder name"},
      {file, "--root " + file.string() + ": not a folder"},
      {file / "inside", "--root " + (file / "inside").string() + ": cannot make the folder: Not a directory"},
      {folder.path() / "new" / "device", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root);
    EXPECT_EQ(device_tool::prepareDeviceRoot(c.root), c.problem);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "new" / "device"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "new" / "device")) << "the write test leaves nothing";

  // Nor is anything named there for a moment, which a run killed while it checks would leave.
  const std::filesystem::path kept = folder.path() / "new" / "device";
  // Non-blocking, so that the read below returns at once when no event is queued instead of
  // hanging the test.
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // The loop above has already made this folder, so it can be watched before the second check
  // runs. Both ways a name can appear are covered: created there, or moved in.
  ASSERT_GE(::inotify_add_watch(watch, kept.c_str(), IN_CREATE | IN_MOVED_TO), 0);
  EXPECT_EQ(device_tool::prepareDeviceRoot(kept), "");
  char events[4096];
  // -1 means that no event was queued; a name that appeared even briefly would give a positive
  // byte count.
  EXPECT_EQ(::read(watch, events, sizeof events), -1) << "the write test named a file in the folder";
  ::close(watch);
}

TEST(DeviceTool, AScenarioFileThatCannotBeReadIsRefusedBeforeAnyStep) {
  test_support::TempFolder folder{"velumo-scenario-test"};
  const auto readable = folder.path() / "steps.scenario";
  std::ofstream(readable) << "open settings\n";
  const struct {
    std::filesystem::path file;
    std::string problem;
  } cases[] = {
      {folder.path() / "missing.scenario", "scenario " + (folder.path() / "missing.scenario").string() +
                                               ": cannot read it: No such file or directory"},
      {folder.path(), "scenario " + folder.path().string() + ": a folder, not a file"},
      {readable, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ifstream file;
    EXPECT_EQ(device_tool::openScenarioFile(c.file, file), c.problem);
    // The stream must be open exactly when no problem is told. The folder case matters here, as
    // Linux lets a folder be opened for reading and fails only at the read.
    EXPECT_EQ(file.is_open(), c.problem.empty());
  }
}

class JsonTest : public test_support::FoundationRuntimeTest {};

// A plain key is printed bare. One that is empty, spans lines or contains " = " is quoted, since a
// bare "a = b" could not be told from a key "a" with the value "b".
TEST_F(JsonTest, StoreLinesHoldOneKeyAndOneValueWhateverTheyContain) {
  EXPECT_EQ(device_tool::jsonKey("Phone_Defaults"), "Phone_Defaults");
  EXPECT_EQ(device_tool::jsonKey("com.x-y"), "com.x-y");
  EXPECT_EQ(device_tool::jsonKey("two\nlines"), "\"two\\nlines\"");
  EXPECT_EQ(device_tool::jsonKey("a = b"), "\"a = b\"");
  EXPECT_EQ(device_tool::jsonKey(""), "\"\"");
  // JSON has no spelling for these numbers, so they are bare words. The sign of a NaN is dropped,
  // while that of an infinity is kept.
  EXPECT_EQ(device_tool::jsonText(NSNumber::numberWithDouble(std::nan(""))), "nan");
  EXPECT_EQ(device_tool::jsonText(NSNumber::numberWithDouble(-std::nan(""))), "nan");
  EXPECT_EQ(device_tool::jsonText(NSNumber::numberWithFloat(HUGE_VALF)), "inf");
  EXPECT_EQ(device_tool::jsonText(NSNumber::numberWithDouble(-HUGE_VAL)), "-inf");
  // preset reads them back as they are printed.
  for (const char* text : {"nan", "inf", "-inf"})
    EXPECT_EQ(device_tool::jsonText(device_tool::parseJson(text, nullptr)), text);
}

}  // namespace
