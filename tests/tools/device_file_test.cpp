// The `file`, `wallpaper` and `flipswitch` steps as another program on the device: where links inside
// the device lead them, and what a write that fails or is killed leaves behind.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/corefoundation/file_replace.h"
#include "platform/corefoundation/stale_temporaries.h"
#include "platform/outside/flipswitch_panel.h"
#include "store/names.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/path_swapper.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"
#include "tools/scenario.h"

namespace {

namespace fs = std::filesystem;

class DeviceFileStep : public ::testing::Test {
 protected:
  test_support::TempFolder folder{"velumo-device-file"};
  const fs::path root = folder.path() / "device";
  const fs::path outside = folder.path() / "outside";
  device::Device device{drivers::deviceOptions(root)};
  std::ostringstream out, errors;
  device_tool::Scenario scenario{device, out};

  void SetUp() override { fs::create_directories(outside); }

  int run(const std::string& steps) {
    std::istringstream input(steps);
    return scenario.run(input, errors);
  }
  static std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  std::vector<fs::path> filesBelow(const fs::path& top) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(top)) found.push_back(entry.path());
    return found;
  }
};

TEST_F(DeviceFileStep, LinksInsideTheDeviceLeadNowhereOutsideIt) {
  const fs::path wallpaper = root / fs::path(store::kLockScreenWallpaperPath).relative_path();
  const struct {
    std::string link;  // a link made in the device before the step
    fs::path target;   // what it points to
    std::string step;
    fs::path written;  // where the step's file is then, in the device; empty: the step fails
  } cases[] = {
      // A dangling link to a file outside: the link is replaced by the file.
      {"link", outside / "escaped", "file \"/link\" {\"a\": 1}", root / "link"},
      {fs::path(store::kLockScreenWallpaperPath).relative_path().string(), outside / "wallpaper",
       "wallpaper 2 2", wallpaper},
      // A folder on the way is resolved in the device: an absolute target from its "/", ".." stopping there.
      {"dir", outside, "file \"/dir/x\" {\"a\": 1}", {}},
      {"dir", outside, "file \"/dir/new/x\"", {}},
      {"up", "../../..", "file \"/up/y\"", root / "y"},
      {"abs", "/private/var", "file \"/abs/z\"", root / "private/var/z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    fs::create_directories((root / c.link).parent_path());
    fs::create_symlink(c.target, root / c.link);
    errors.str("");
    EXPECT_EQ(run(c.step + "\n"), c.written.empty() ? 1 : 0) << errors.str();
    if (!c.written.empty()) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.written)));
    }
    EXPECT_EQ(filesBelow(outside), std::vector<fs::path>{});
    fs::remove(root / c.link);
  }
}

TEST_F(DeviceFileStep, AbsentRemovesALinkItselfWhereverItLeads) {
  std::ofstream(outside / "kept") << "kept";
  fs::create_symlink(outside / "kept", root / "link");
  EXPECT_EQ(run("file \"/link\" absent\n"), 0) << errors.str();
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link")));
  EXPECT_EQ(contentOf(outside / "kept"), "kept");
}

TEST_F(DeviceFileStep, PartsSwappedForLinksWhileStepsRunLeadNowhereOutside) {
  ASSERT_EQ(run("file \"/swap/x\"\nfile \"/leaf\"\n"), 0) << errors.str();
  fs::remove(root / "swap/x");
  // Another program swaps a folder and a file each with a link to outside, again and again.
  test_support::PathSwapper::Pairs swapped = {{root / "swap", root / "swap-link"},
                                              {root / "leaf", root / "leaf-link"}};
  fs::create_symlink(outside, root / "swap-link");
  fs::create_symlink(outside / "leaf", root / "leaf-link");
  if (!test_support::PathSwapper::supported(swapped))
    GTEST_SKIP() << "this file system refuses RENAME_EXCHANGE";
  test_support::PathSwapper swapper(swapped);
  for (int i = 0; i < 200; ++i) run("file \"/swap/x\" {\"a\": 1}\nfile \"/leaf\" {\"a\": 1}\n");
  EXPECT_GT(swapper.stop(), 0);
  EXPECT_EQ(filesBelow(outside), std::vector<fs::path>{});
}

// A name of up to 255 bytes is a name like any other: the temporary beside it fits too.
TEST_F(DeviceFileStep, TheLongestNamesAreWrittenAndRemoved) {
  for (const std::size_t length : {245, 250, 255}) {
    const std::string name(length, 'n');
    SCOPED_TRACE(length);
    EXPECT_EQ(run("file \"/Library/" + name + "\" {\"a\": 1}\n"), 0) << errors.str();
    EXPECT_TRUE(fs::is_regular_file(root / "Library" / name));
    EXPECT_EQ(run("file \"/Library/" + name + "\" absent\n"), 0) << errors.str();
    EXPECT_FALSE(fs::exists(root / "Library" / name));
  }
  EXPECT_EQ(run("file \"/Library/" + std::string(256, 'n') + "\"\n"), 1);
  EXPECT_NE(errors.str().find("File name too long"), std::string::npos) << errors.str();
}

TEST_F(DeviceFileStep, AWriteThatFailsLeavesTheOldFileAndNoTemporary) {
  ASSERT_EQ(run("file \"/Library/x.plist\" {\"old\": 1}\n"), 0) << errors.str();
  const std::string old = contentOf(root / "Library/x.plist");
  const std::string big = "file \"/Library/x.plist\" {\"k\": \"" + std::string(9000, 'a') + "\"}\n";
  int status;
  {
    const test_support::FileSizeLimit limit(4096);
    status = run(big);
  }
  EXPECT_EQ(status, 1);
  EXPECT_NE(errors.str().find("  cannot write \"/Library/x.plist\": File too large\n"), std::string::npos)
      << errors.str();
  EXPECT_EQ(contentOf(root / "Library/x.plist"), old);
  for (const auto& entry : fs::directory_iterator(root / "Library"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// A write killed between its flush and its rename leaves its temporary; the next write of that file
// on the device removes it, whichever step writes it (the wallpaper's 64 MiB, a file, the switch
// panel's library), and leaves a live writer's temporary and a person's look-alike files.
TEST_F(DeviceFileStep, EachWriteRemovesWhatKilledWritersOfItsFileLeft) {
  const struct {
    const char* devicePath;
    std::string step;
  } cases[] = {
      {store::kLockScreenWallpaperPath, "wallpaper 2 2"},
      {"/Library/x.plist", "file \"/Library/x.plist\" {\"a\": 1}"},
      {outside::kFlipswitchLibraryPath, "flipswitch \"com.a.wifi\" \"Wi-Fi\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const fs::path target = root / fs::path(c.devicePath).relative_path();
    const std::string name = target.filename().string();
    fs::create_directories(target.parent_path());
    const fs::path stale = target.parent_path() / (corefoundation::temporaryPrefixOf(name) + "Stale1");
    std::ofstream(stale) << "half written";
    // Another device's writer, with a cleaner of its own, still writing the same file.
    const foundation::FileDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY));
    corefoundation::StaleTemporaryCleaner anotherDevice;
    std::optional<corefoundation::FileReplacement> live =
        corefoundation::FileReplacement::write(folder.get(), name, "another device's", anotherDevice);
    ASSERT_TRUE(live);
    const fs::path kept[] = {target.parent_path() / live->temporary(), target.string() + ".tmp-backup",
                             target.parent_path() / (corefoundation::temporaryPrefixOf("other") + "Stale1")};
    for (const fs::path& file : kept)
      if (!fs::exists(file)) std::ofstream(file) << "a person's";

    EXPECT_EQ(run(c.step + "\n"), 0) << errors.str();
    EXPECT_TRUE(fs::is_regular_file(target));
    EXPECT_FALSE(fs::exists(stale));
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
  }
}

}  // namespace
