/*
 * Checks how the store reads, merges and saves its dictionaries, using real files on a temporary
 * device. The fixture acts as the Settings process, and further Process objects act as other
 * writers on the same file. Tests prepare the file by hand or through store writes, then read it
 * back as a hook library does, as a page does, or with libplist or Python as outside readers. The
 * rules they hold the store to are that a write changes only its own keys, starts from what the
 * file holds now, runs its post callback after the save attempt, and never brings back a change
 * that failed to save.
 */
#include "store/store.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/corefoundation/preferences.h"
#include "platform/corefoundation/preferences_domain.h"
#include "tests/support/libplist_entries.h"
#include "tests/support/libplist_peer.h"
#include "tests/support/python_peer.h"
#include "tests/support/temporary_device.h"

using foundation::NSDictionary;
using foundation::NSNumber;
using foundation::NSString;
using foundation::operator""_ns;
using objc::Object;
using objc::Ref;
using test_support::Process;
using test_support::TemporaryDevice;

namespace {

// Kept apart from boolean() because the stored kind matters: the Python test below tells an int
// from a bool.
Ref<NSNumber> integer(long long value) {
  return NSNumber::numberWithInteger(value);
}
Ref<NSNumber> boolean(bool value) {
  return NSNumber::numberWithBool(value);
}
// Takes the entries by value and moves them on, so nested braces in the tests read like the file
// they describe.
Ref<NSDictionary> dictionary(NSDictionary::Storage entries) {
  return NSDictionary::make(std::move(entries));
}

// Code in a test body runs as the Settings process, which scope enters for the whole test; code
// passed to another Process's run() runs as that process. The helpers go around the store's
// writer: one puts a whole file in place, the other picks a dictionary out of the file.
class StoreTest : public ::testing::Test {
 protected:
  // Replaces the whole file without going through the preferences layer, as an outside program
  // would. The folder is created first, because a fresh device may not have it and opening the
  // stream would then fail.
  void writeStoreFile(const Object* content, bool xml = false) {
    std::filesystem::create_directories(storeFile.parent_path());
    const auto bytes =
        xml ? test_support::encodeXmlPropertyList(content) : foundation::encodeBinaryPropertyList(content);
    std::ofstream(storeFile, std::ios::binary | std::ios::trunc) << bytes.value();
  }
  // What a hook library would see now.
  Ref<NSDictionary> fileDictionary(std::string_view name) {
    // Null stands for a missing file, a missing entry and an entry that is not a dictionary alike.
    // store::readDictionary() differs: it answers an empty dictionary in those cases.
    Ref<NSDictionary> file = store::readStoreFile();
    return file ? Ref<NSDictionary>(dynamic_cast<NSDictionary*>(file->objectForKey(name))) : nullptr;
  }

  // Members are built in this order and destroyed in reverse: scope needs settings, and storeFile
  // needs device, so neither may move above what it uses.
  TemporaryDevice device;
  Process settings;
  objc::RuntimeScope scope{settings.runtime()};
  const std::filesystem::path storeFile = device.host(store::kStoreFilePath);
};

TEST(StoreNames, TheStoreFileIsTheDomainsPreferenceFile) {
  // Writes go through the preferences domain, while readers such as hook libraries open the file
  // by its path. If the two named different files, readers would never see a change.
  EXPECT_EQ(corefoundation::preferencesFilePath(store::kDomain), store::kStoreFilePath);
}

TEST_F(StoreTest, AFreshStoreReadsEmptyAndNothing) {
  EXPECT_EQ(store::readStoreFile(), nullptr);
  // A page gets an empty dictionary rather than null, so it can look up keys without a check;
  // hasDictionary() still tells that nothing is stored.
  Ref<NSDictionary> phone = store::readDictionary(store::kPhoneDefaults);
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(phone->count(), 0u);
  EXPECT_FALSE(store::hasDictionary(store::kQuickEditDefaults));
}

TEST_F(StoreTest, FlagsConvertStoredValuesAsThePlatformAndFollowTheAbsentRule) {
  writeStoreFile(dictionary({
                     {store::kEnableKey, "1"_ns},
                     {store::kPhoneDefaults, dictionary({{"on", boolean(true)},
                                                         {"oneText", "1"_ns},
                                                         {"zeroReal", NSNumber::numberWithDouble(0.0)},
                                                         {"halfReal", NSNumber::numberWithDouble(0.5)},
                                                         {"noText", "no"_ns},
                                                         {"list", foundation::NSArray::make({integer(1)})}})},
                     {store::kStatusBarDefaults, "not a dictionary"_ns},
                 }),
                 /*xml=*/true);
  Ref<NSDictionary> file = store::readStoreFile();
  ASSERT_NE(file, nullptr);
  // The switch is stored as the text "1" and the value passed in is false, so true can only come
  // from converting the text.
  EXPECT_TRUE(store::loadEnableFlag(file, false));

  using store::WhenAbsent;
  // Each case loads one flag whose value so far is current. In the first five the file has a
  // usable value and expected is the opposite of current, so a load that ignored the file would
  // fail. halfReal shows that any number other than zero is true: cutting 0.5 down to an integer
  // would give false.
  const struct {
    const char* dictionary;
    const char* key;
    bool current;
    // Decides only when the file gives no boolean: Keep answers current, Clear answers false. A
    // missing key, a missing dictionary, an array as the value and a text in the dictionary's
    // place all count as absent.
    WhenAbsent whenAbsent;
    bool expected;
  } cases[] = {
      {store::kPhoneDefaults, "on", false, WhenAbsent::Clear, true},
      {store::kPhoneDefaults, "oneText", false, WhenAbsent::Keep, true},
      {store::kPhoneDefaults, "zeroReal", true, WhenAbsent::Keep, false},
      {store::kPhoneDefaults, "halfReal", false, WhenAbsent::Keep, true},
      {store::kPhoneDefaults, "noText", true, WhenAbsent::Keep, false},
      {store::kPhoneDefaults, "missing", true, WhenAbsent::Keep, true},
      {store::kPhoneDefaults, "missing", true, WhenAbsent::Clear, false},
      {store::kPhoneDefaults, "list", true, WhenAbsent::Keep, true},  // no boolean reading: as absent
      {store::kPhoneDefaults, "list", true, WhenAbsent::Clear, false},
      {store::kCameraDefaults, "on", true, WhenAbsent::Keep, true},  // whole dictionary missing
      {store::kCameraDefaults, "on", true, WhenAbsent::Clear, false},
      {store::kStatusBarDefaults, "on", true, WhenAbsent::Keep, true},  // not a dictionary
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dictionary) + "/" + c.key);
    EXPECT_EQ(store::loadFlag(file, c.dictionary, c.key, c.current, c.whenAbsent), c.expected);
  }

  // The pages' read of the same file: present as stored, a non-dictionary as empty.
  EXPECT_EQ(store::readDictionary(store::kPhoneDefaults)->count(), 6u);
  EXPECT_EQ(store::readDictionary(store::kStatusBarDefaults)->count(), 0u);

  // The file now exists but has no master switch, unlike the fresh store, where there is no file
  // at all. The earlier dictionary is a reading of the old file, so it has to be read again.
  writeStoreFile(dictionary({}));
  file = store::readStoreFile();
  EXPECT_TRUE(store::loadEnableFlag(file, true)) << "an absent master switch keeps the flag";
  EXPECT_FALSE(store::loadEnableFlag(file, false));
}

TEST_F(StoreTest, AWriteChangesItsKeysAndNothingElseAndKeepsOtherWritersKeys) {
  writeStoreFile(dictionary({{store::kEnableKey, boolean(true)},
                             {store::kPhoneDefaults, dictionary({{"a", integer(1)}, {"b", integer(2)}})},
                             {store::kCameraDefaults, dictionary({{"c", boolean(true)}})}}));

  store::Written written = store::writeValue(store::kPhoneDefaults, "a", integer(5));
  EXPECT_TRUE(written.synchronized);
  // The result is the whole merged dictionary, not just the change: a goes from 1 to 5 and b keeps
  // its 2.
  EXPECT_TRUE(foundation::isEqual(written.dictionary, dictionary({{"a", integer(5)}, {"b", integer(2)}})));
  EXPECT_TRUE(foundation::isEqual(fileDictionary(store::kPhoneDefaults), written.dictionary));
  EXPECT_TRUE(
      foundation::isEqual(fileDictionary(store::kCameraDefaults), dictionary({{"c", boolean(true)}})));
  // The switch lies outside the dictionary that was written. Passing false means that true must
  // come from the file.
  EXPECT_TRUE(store::loadEnableFlag(store::readStoreFile(), false));

  // Another process (Quick Edit in SpringBoard) writes the same dictionary meanwhile; the next write
  // here starts from the store, not from this page's working copy.
  Process springboard;
  springboard.run([] { store::writeValue(store::kPhoneDefaults, "fromQuickEdit", boolean(true)); });
  written = store::writeValue(store::kPhoneDefaults, "b", integer(7));
  EXPECT_TRUE(foundation::isEqual(
      fileDictionary(store::kPhoneDefaults),
      dictionary({{"a", integer(5)}, {"b", integer(7)}, {"fromQuickEdit", boolean(true)}})));

  // Several keys in one pass, posted once; a null value leaves its key alone.
  int posts = 0;
  store::writeDictionary(store::kPhoneDefaults,
                         {{"x", "#ff0000"_ns}, {"y", NSNumber::numberWithDouble(0.25)}, {"a", nullptr}},
                         [&] { ++posts; });
  EXPECT_EQ(posts, 1);
  Ref<NSDictionary> phone = fileDictionary(store::kPhoneDefaults);
  EXPECT_TRUE(foundation::isEqual(phone->objectForKey("x"), "#ff0000"_ns));
  EXPECT_TRUE(foundation::isEqual(phone->objectForKey("a"), integer(5)));
  // The five are a, b, fromQuickEdit, x and y: the null for a neither removed that key nor added
  // another.
  EXPECT_EQ(phone->count(), 5u);
}

TEST_F(StoreTest, ValuesOfKindsTheSystemNeverWritesAreReadAndKeptThroughWrites) {
  // Another tool left a date and data in the store, in both file forms.
  const Ref<Object> date = foundation::NSDate::dateWithTimeIntervalSinceReferenceDate(800000000);
  // The length is given because the bytes start with a zero; without it the string would end there
  // and the data would be empty.
  const Ref<Object> data = foundation::NSData::dataWithBytes(std::string("\x00\x01\xff", 3));
  const Ref<NSDictionary> initial =
      dictionary({{"installedOn", date},
                  {store::kPhoneDefaults, dictionary({{"userDisablesContactsTab", boolean(true)},
                                                      {"userDisablesVoicemailTab", date},
                                                      {"blob", data}})}});
  for (bool xml : {false, true}) {
    SCOPED_TRACE(xml ? "XML" : "binary");
    // Each round starts again from the initial content, so the key written in the binary round is
    // gone before the counts of the XML round.
    writeStoreFile(initial, xml);
    Ref<NSDictionary> phone = store::readDictionary(store::kPhoneDefaults);
    EXPECT_EQ(phone->count(), 3u) << "the store reads whole, not as empty";
    // A hook library takes a value it cannot read as a boolean as absent.
    Ref<NSDictionary> file = store::readStoreFile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(store::loadFlag(file, store::kPhoneDefaults, "userDisablesContactsTab", false));
    // The date has no boolean reading. With no rule given, the load keeps the true passed in; with
    // Clear, on the next check, the same value gives false.
    EXPECT_TRUE(store::loadFlag(file, store::kPhoneDefaults, "userDisablesVoicemailTab", true));
    EXPECT_FALSE(store::loadFlag(file, store::kPhoneDefaults, "userDisablesVoicemailTab", true,
                                 store::WhenAbsent::Clear));

    // Adding one key makes the store read the whole file and write it out again, which is where
    // the date and the data could be lost. The three keys become four.
    ASSERT_TRUE(
        store::writeValue(store::kPhoneDefaults, "userDisablesKeypadTab", boolean(true)).synchronized);
    file = store::readStoreFile();
    EXPECT_TRUE(foundation::isEqual(file->objectForKey("installedOn"), date));
    Ref<NSDictionary> written = fileDictionary(store::kPhoneDefaults);
    EXPECT_TRUE(foundation::isEqual(written->objectForKey("userDisablesVoicemailTab"), date));
    EXPECT_TRUE(foundation::isEqual(written->objectForKey("blob"), data));
    EXPECT_EQ(written->count(), 4u);
    EXPECT_FALSE(std::filesystem::exists(storeFile.string() + ".unreadable-1")) << "nothing was set aside";
  }
}

TEST_F(StoreTest, PostsRunOnlyOnceTheFileHoldsTheChange) {
  std::vector<std::string> seenByObservers;
  // The callback stands in for the post and reads the file as an observer would. With Clear and
  // false passed in, it can record "hidden" only if the file already holds the new key.
  store::writeValue(store::kPhoneDefaults, "userDisablesContactsTab", boolean(true), [&] {
    // An observer reads the file the moment the notification arrives.
    const bool hidden = store::loadFlag(store::readStoreFile(), store::kPhoneDefaults,
                                        "userDisablesContactsTab", false, store::WhenAbsent::Clear);
    seenByObservers.push_back(std::string(store::notification::kSettingsPhone) +
                              (hidden ? ": hidden" : ": shown"));
  });
  // A list of exactly one entry also shows that the callback ran once.
  EXPECT_EQ(seenByObservers, std::vector<std::string>{"com.tarnwick.velumo2.settings.phone: hidden"});
}

TEST_F(StoreTest, WritersInTwoProcessesNeverLoseEachOthersDictionaries) {
  Process springboard;
  // Settings holds an older change it has not synchronised yet.
  corefoundation::CFPreferencesSetAppValue(store::kEnableKey, boolean(true), store::kDomain);
  // From here the two processes take turns, each with its own dictionary, so every write after the
  // first follows a change made by the other side.
  springboard.run([] { store::writeValue(store::kDockDefaults, "dockBackgroundStyle", integer(7)); });
  store::writeValue(store::kLockScreenDefaults, "a", boolean(true));
  springboard.run([] { store::writeValue(store::kDockDefaults, "hideDock", boolean(true)); });
  store::writeValue(store::kLockScreenDefaults, "b", boolean(false));

  Ref<NSDictionary> file = store::readStoreFile();
  ASSERT_NE(file, nullptr);
  // Nothing synchronised the switch on its own; it reached the file together with a later write
  // from Settings.
  EXPECT_TRUE(store::loadEnableFlag(file, false));
  // Settings wrote between these two keys. Had it saved an older view of the whole file, the
  // dock's first key would be missing.
  EXPECT_TRUE(
      foundation::isEqual(fileDictionary(store::kDockDefaults),
                          dictionary({{"dockBackgroundStyle", integer(7)}, {"hideDock", boolean(true)}})));
  EXPECT_TRUE(foundation::isEqual(fileDictionary(store::kLockScreenDefaults),
                                  dictionary({{"a", boolean(true)}, {"b", boolean(false)}})));
}

TEST_F(StoreTest, AWriteThatCannotReachTheFileStillPostsAndKeepsOnlyTheWritersCopy) {
  // Only the folder above is created. An ordinary file then takes the place of the store's own
  // folder, so no store file can be made beneath it.
  std::filesystem::create_directories(storeFile.parent_path().parent_path());
  std::ofstream(storeFile.parent_path()) << "a file where the folder belongs";
  int posts = 0;
  store::Written written = store::writeValue(store::kMusicDefaults, "k", integer(3), [&] { ++posts; });
  EXPECT_FALSE(written.synchronized);
  // The callback runs after a failed save too, so a post alone does not prove that the file
  // changed; synchronized is what tells the caller.
  EXPECT_EQ(posts, 1);
  // The failed change lives on only in this returned dictionary; the fresh read on the next line
  // comes back empty.
  EXPECT_TRUE(foundation::isEqual(written.dictionary, dictionary({{"k", integer(3)}})));
  EXPECT_EQ(store::readDictionary(store::kMusicDefaults)->count(), 0u) << "the process reads the file";
  EXPECT_EQ(store::readStoreFile(), nullptr);
}

TEST_F(StoreTest, AChangeThatFailedToSaveIsNeverWrittenOverAnotherWritersLaterKeys) {
  // A save that works first gives the file known content, so the later reads can tell the file's
  // state from the failed change.
  ASSERT_TRUE(store::writeValue(store::kPhoneDefaults, "first", integer(1)).synchronized);
  // A folder in the lock file's place: no writer can take the lock.
  std::filesystem::path lockFile = storeFile;
  lockFile += ".lock";
  std::filesystem::remove(lockFile);
  // The folder is given content, so a plain remove of the lock path would fail too and the
  // obstacle stays until remove_all() below.
  std::filesystem::create_directories(lockFile / "in the way");
  store::Written failed = store::writeValue(store::kPhoneDefaults, "unsaved", integer(2));
  EXPECT_FALSE(failed.synchronized);
  const auto failures = corefoundation::takePreferencesWriteFailures();
  ASSERT_EQ(failures.size(), 1u);
  // The reason is checked as text to show that the lock stopped the save and not some other
  // failure; its ending is the system's message for opening a folder as a file.
  EXPECT_EQ(failures[0].reason, "cannot lock it: Is a directory");
  EXPECT_TRUE(
      foundation::isEqual(store::readDictionary(store::kPhoneDefaults), dictionary({{"first", integer(1)}})))
      << "after a failed save the process reads the file";

  // With the path clear, another process can take the lock and save a key that this process has
  // not seen.
  std::filesystem::remove_all(lockFile);
  Process other;
  // A fatal assertion inside a lambda leaves only the lambda; the test goes on, and the comparison
  // below would then miss the outside key.
  other.run(
      [] { ASSERT_TRUE(store::writeValue(store::kPhoneDefaults, "outside", integer(1)).synchronized); });

  // The next write starts from the file, with the other writer's key, and adds only its own.
  ASSERT_TRUE(store::writeValue(store::kPhoneDefaults, "next", integer(3)).synchronized);
  EXPECT_TRUE(foundation::isEqual(
      fileDictionary(store::kPhoneDefaults),
      dictionary({{"first", integer(1)}, {"outside", integer(1)}, {"next", integer(3)}})));
  // Nor does a write of another dictionary bring the failed change back.
  ASSERT_TRUE(store::writeValue(store::kDockDefaults, "k", integer(4)).synchronized);
  EXPECT_EQ(fileDictionary(store::kPhoneDefaults)->objectForKey("unsaved"), nullptr);
}

// Every value of a file as libplist reads it, by place ("Area/key", or a top-level key), each as
// libplist writes it alone in XML: another program's own view of the values, independent of the
// store's reader.
std::map<std::string, std::string> valuesAsLibplistReadsThem(std::string_view bytes) {
  // Goes one level down: a dictionary at the top is split into its keys, and anything nested
  // deeper is kept as one XML text. A dictionary without entries leaves nothing in the map.
  std::map<std::string, std::string> values;
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  // Writing each value as XML gives texts that can be compared whether the file itself was binary
  // or XML.
  auto xmlOf = [](plist_t node) { return test_support::libplistWritten(node, plist_to_xml); };
  for (const auto& [name, value] : test_support::libplistEntries(root)) {
    if (plist_get_node_type(value) == PLIST_DICT)
      for (const auto& [key, inner] : test_support::libplistEntries(value))
        values[name + "/" + key] = xmlOf(inner);
    else
      values[name] = xmlOf(value);
  }
  // The map holds only texts, so nothing in it refers to the tree being freed.
  plist_free(root);
  return values;
}

TEST_F(StoreTest, OtherProgramsValuesOfEveryKindComeBackUnchangedAfterAWrite) {
  // Values no page writes, as another program stores them, in an area dictionary and at the top.
  constexpr std::string_view kOtherProgramsList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Phone_Defaults</key><dict>
    <key>twoToThe63</key><integer>9223372036854775808</integer>
    <key>twoToThe64Less1</key><integer>18446744073709551615</integer>
    <key>minus2ToThe63</key><integer>-9223372036854775808</integer>
    <key>minus1</key><integer>-1</integer>
    <key>date</key><date>2030-06-01T12:00:00Z</date>
    <key>data</key><data>AAEC/w==</data>
    <key>mixed</key><array><integer>18446744073709551615</integer><integer>-1</integer></array>
  </dict>
  <key>outsideBig</key><integer>18446744073709551615</integer>
</dict></plist>)";
  plist_t tree = nullptr;
  plist_from_memory(kOtherProgramsList.data(), static_cast<uint32_t>(kOtherProgramsList.size()), &tree);
  ASSERT_NE(tree, nullptr);
  // XML property lists have no element for a uid, so it is added to the parsed tree. The tree owns
  // the new node from then on and frees it with the rest.
  plist_dict_set_item(plist_dict_get_item(tree, "Phone_Defaults"), "uid", plist_new_uid(7));
  for (bool xml : {false, true}) {
    SCOPED_TRACE(xml ? "XML" : "binary");
    // libplist produces the starting file in both forms, so the store has to read bytes that its
    // own encoder did not write.
    const std::string source = test_support::libplistWritten(tree, xml ? plist_to_xml : plist_to_bin);
    std::filesystem::create_directories(storeFile.parent_path());
    std::ofstream(storeFile, std::ios::binary | std::ios::trunc) << source;

    ASSERT_TRUE(store::writeValue(store::kPhoneDefaults, "written", integer(1)).synchronized);
    std::ifstream file(storeFile, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::map<std::string, std::string> after = valuesAsLibplistReadsThem(written);
    // Takes out the one intended difference, and the count of 1 proves it was there; what remains
    // must equal the source exactly.
    EXPECT_EQ(after.erase("Phone_Defaults/written"), 1u);
    EXPECT_EQ(after, valuesAsLibplistReadsThem(source));
    // The store's own reading of them, as the device prints it.
    Ref<NSDictionary> phone = fileDictionary(store::kPhoneDefaults);
    // In 64 bits, 18446744073709551615 and -1 have the same bit pattern, so printing both shows
    // that large unsigned values and negative ones are kept apart.
    EXPECT_EQ(foundation::describe(phone->objectForKey("twoToThe64Less1")), "18446744073709551615");
    EXPECT_EQ(foundation::describe(phone->objectForKey("minus1")), "-1");
  }
  // Freed only after the loop, since both rounds write their file from this tree.
  plist_free(tree);
}

TEST_F(StoreTest, AnIndependentReaderReadsTheStoreWithKindsKept) {
  const std::string python = test_support::pythonWithPlistlib();
  if (python.empty()) GTEST_SKIP() << "python3 is not installed";
  // Left unsynchronised on purpose of order: the store writes that follow carry it into the file,
  // where the last expected line finds it.
  corefoundation::CFPreferencesSetAppValue(store::kEnableKey, boolean(true), store::kDomain);
  // The values are chosen for their kinds: 11.0 is whole but must stay a float, false must not
  // turn into 0, and 0.5 is exact in single precision, so it prints without a tail of digits.
  store::writeDictionary(store::kDockDefaults, {{"dockBackgroundStyle", integer(2020)},
                                                {"dockScale", NSNumber::numberWithDouble(11.0)},
                                                {"dockAlpha", NSNumber::numberWithFloat(0.5f)},
                                                {"negative", integer(-3)},
                                                {"hideDock", boolean(false)}});
  store::writeDictionary(store::kIconDefaults,
                         {{"", "Recently Updated Dot"_ns}, {"badgeColor", "#ff0000:0.5"_ns}});

  // The paths are quoted for the shell, and error output is joined to the normal output, so a
  // Python failure shows up in the comparison below instead of as an unexplained empty text.
  const std::string output =
      test_support::outputOf(python + " '" VELUMO_PLIST_DUMP_SCRIPT "' '" + storeFile.string() + "' 2>&1");
  // Each line gives the place of a value, its Python type and the value. The keys stand in sorted
  // order, not in the order they were written above.
  EXPECT_EQ(output,
            "[\"Dock_Defaults\", \"dockAlpha\"]\tfloat\t0.5\n"
            "[\"Dock_Defaults\", \"dockBackgroundStyle\"]\tint\t2020\n"
            "[\"Dock_Defaults\", \"dockScale\"]\tfloat\t11.0\n"
            "[\"Dock_Defaults\", \"hideDock\"]\tbool\tFalse\n"
            "[\"Dock_Defaults\", \"negative\"]\tint\t-3\n"
            "[\"Icon_Defaults\", \"\"]\tstr\t'Recently Updated Dot'\n"
            "[\"Icon_Defaults\", \"badgeColor\"]\tstr\t'#ff0000:0.5'\n"
            "[\"VLUEnableKey\"]\tbool\tTrue\n");
}

}  // namespace
