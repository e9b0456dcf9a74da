/*
 * Tests string-table parsing and the bundle lookups built on it. The StringsTable tests hand raw
 * bytes to the parser and need no setup. The BundleTest fixture writes a small bundle into a
 * temporary folder that stands for the device's root, and its tests then ask for localized strings
 * by device path. The chosen language, the Base folder and the caller's default decide which text
 * comes back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/foundation/bundle.h"
#include "platform/foundation/foundation.h"
#include "tests/support/host_files.h"
#include "tests/support/libplist_peer.h"
#include "tests/support/temp_folder.h"

using namespace foundation;

namespace {

TEST(StringsTable, ReadsTheOldStyleTextForm) {
  // Escapes come in two numeric forms: \U00e9 is hexadecimal for é, and \101 is octal for 65, the
  // letter A. A key with no value stands for itself.
  auto table = parseStringsTable(
      "/* header */\n"
      "\"Respring\" = \"Restart\";  // trailing comment\n"
      "\"Quote \\\"x\\\"\" = \"tab\\tnew\\nline\\U00e9\\101\";\n"
      "bare.key-1 = bare_value;\n"
      "\"OnlyKey\";\n");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->at("Respring"), "Restart");
  // The literal is split before A because a hex escape takes every hex digit after it: \xA9A would
  // be one escape.
  EXPECT_EQ(table->at("Quote \"x\""),
            "tab\tnew\nline\xC3\xA9"
            "A");
  EXPECT_EQ(table->at("bare.key-1"), "bare_value");
  EXPECT_EQ(table->at("OnlyKey"), "OnlyKey");
}

TEST(StringsTable, ReadsUtf16WithByteOrderMark) {
  const std::string text = "\"a\"=\"\xC3\xA9\";";  // the é below is written as UTF-16
  std::string little("\xFF\xFE", 2), big("\xFE\xFF", 2);
  // ASCII characters become two bytes, the zero after the character in little-endian and before it
  // in big-endian: a is 61 00 or 00 61.
  for (char c : std::string("\"a\"=\"")) little += {c, '\0'}, big += {'\0', c};
  little += {'\xE9', '\0'}, big += {'\0', '\xE9'};
  for (char c : std::string("\";")) little += {c, '\0'}, big += {'\0', c};
  for (const std::string& bytes : {little, big}) {
    auto table = parseStringsTable(bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("a"), "\xC3\xA9");
  }
  // The length is explicit because the third byte is NUL. The last two bytes form the unit D800,
  // which needs a second half that never comes.
  EXPECT_FALSE(parseStringsTable(std::string("\xFF\xFE\x00\xD8", 4)));  // lone surrogate
}

TEST(StringsTable, RefusesMalformedTablesWhole) {
  // One broken entry fails the whole table, so the caller gets no table instead of the entries
  // read so far.
  for (const char* bad : {"\"a\" = \"b\"", "\"a\" = ;", "\"unterminated", "/* open comment", "= \"x\";",
                          "\"a\" \"b\";", "\"a\" = \"\\u12\";", "\"a\" = \"b\"\x01;"}) {
    EXPECT_FALSE(parseStringsTable(bad)) << bad;
  }
  // Empty input is a valid table with no entries, not a failure.
  EXPECT_TRUE(parseStringsTable(""));
}

class BundleTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, so the temporary root exists. "Title"
  // is written to Base.lproj alone, which lets a test tell the Base fallback from a language
  // match.
  BundleTest() {
    runtime.addClasses(foundationClasses());
    write("/Library/PreferenceBundles/Demo.bundle/Info.plist",
          *test_support::encodeXmlPropertyList(NSDictionary::make(
              {{"CFBundleIdentifier", "com.example.demo"_ns}, {"NSPrincipalClass", "NSObject"_ns}})));
    write("/Library/PreferenceBundles/Demo.bundle/en.lproj/Localizable.strings", "\"Enable\" = \"Turn On\";");
    write("/Library/PreferenceBundles/Demo.bundle/fr.lproj/Localizable.strings", "\"Enable\" = \"Activer\";");
    write("/Library/PreferenceBundles/Demo.bundle/Base.lproj/Other.strings", "\"Title\" = \"Base title\";");
  }
  void write(const std::string& devicePath, const std::string& bytes) {
    // Dropping the leading slash matters: joining an absolute path with / would discard root and
    // write to the host's own folder.
    auto host = root / devicePath.substr(1);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << bytes;
  }
  // Declaration order counts from here on: root is read from folder, and scope takes the address
  // of runtime. Destruction runs in reverse, so the scope ends before its runtime goes.
  test_support::TempFolder folder{"velumo-bundle-test"};
  std::filesystem::path root = folder.path();
  FileSystemScope files{root};
  objc::Runtime runtime;
  objc::RuntimeScope scope{&runtime};
};

TEST_F(BundleTest, LocalizesInTheUsersLanguageWithFallbacks) {
  Ref<NSBundle> bundle = NSBundle::bundleWithPath("/Library/PreferenceBundles/Demo.bundle/"_ns);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle, NSBundle::bundleWithPath("/Library/PreferenceBundles/Demo.bundle"_ns));  // one per path
  EXPECT_EQ(bundle->bundleIdentifier()->utf8(), "com.example.demo");
  EXPECT_EQ(bundle->principalClass(), objc::objc_getClass("NSObject"));
  EXPECT_EQ(bundle->localizedStringForKey("Enable"_ns, ""_ns, nullptr)->utf8(), "Turn On");
  EXPECT_EQ(bundle->localizedStringForKey("Respring Confirmation"_ns, ""_ns, nullptr)->utf8(),
            "Respring Confirmation");
  EXPECT_EQ(bundle->localizedStringForKey("Missing"_ns, "Fallback"_ns, nullptr)->utf8(), "Fallback");
  // No en.lproj/Other.strings exists, so the text comes from Base.lproj.
  EXPECT_EQ(bundle->localizedStringForKey("Title"_ns, ""_ns, "Other"_ns)->utf8(), "Base title");
  EXPECT_EQ(bundle->localizedStringForKey("Title"_ns, ""_ns, "../../Other"_ns)->utf8(), "Title");
  EXPECT_FALSE(NSBundle::bundleWithPath("/Library/PreferenceBundles/Absent.bundle"_ns));
}

TEST_F(BundleTest, AFolderOrFifoWhereAFileBelongsReadsAsMissing) {
  ::alarm(20);  // a read that waits on a FIFO would hang the test: stop it instead
  const std::string strings = "/Library/PreferenceBundles/Demo.bundle/en.lproj/Localizable.strings";
  const std::string rows = "/Library/PreferenceBundles/Demo.bundle/Rows.plist";
  for (bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "folder");
    for (const std::string& path : {strings, rows}) {
      const auto host = root / path.substr(1);
      // Clears the fixture's file or the folder of the previous round, since mkfifo fails on a
      // path that exists.
      std::filesystem::remove_all(host);
      if (fifo)
        ASSERT_EQ(::mkfifo(host.c_str(), 0644), 0);
      else
        std::filesystem::create_directories(host / "inside");
    }
    // A fresh runtime: bundles are looked up once per process.
    objc::Runtime process;
    process.addClasses(foundationClasses());
    objc::RuntimeScope current{&process};
    Ref<NSBundle> bundle = NSBundle::bundleWithPath("/Library/PreferenceBundles/Demo.bundle"_ns);
    ASSERT_TRUE(bundle);
    // The unreadable table counts as absent, so the key itself comes back.
    EXPECT_EQ(bundle->localizedStringForKey("Enable"_ns, ""_ns, nullptr)->utf8(), "Enable");
    EXPECT_EQ(host_files::readPropertyListFile(root / rows.substr(1)), nullptr);
  }
  ::alarm(0);
}

TEST_F(BundleTest, FollowsTheDeviceLanguage) {
  // With fr set, the same key that gives "Turn On" in the fallback test is answered from fr.lproj.
  configureProcessBundle("/Applications/Preferences.app", "com.apple.Preferences", "fr");
  Ref<NSBundle> bundle = NSBundle::bundleWithPath("/Library/PreferenceBundles/Demo.bundle"_ns);
  EXPECT_EQ(bundle->localizedStringForKey("Enable"_ns, ""_ns, nullptr)->utf8(), "Activer");
}

}  // namespace
