/*
 * Boots a device with three made-up libraries and checks which processes load them, judged by the
 * filter lists and marker files in the device folder. Library constructors append "name@bundle id"
 * to one global list, which the fixture clears before each boot, so tests can compare both the
 * order and the number of runs. One constructor also exports the address of a flag kept in its
 * process's runtime, which shows that library state belongs to a process. The last test does the
 * same for bundles, which load on request and count their registrations.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/device/device_fixture.h"

namespace device_test {
namespace {

using device::kCameraBundleId;
using device::kPhoneBundleId;
using device::kSettingsBundleId;
using device::kSpringBoardBundleId;

// Each test library records where its constructor ran and exports a per-process flag.
std::vector<std::string> gConstructed;

// Lives in a process's `Runtime`, reached through `local<PhoneState>()`, so a new process starts
// with the flag false.
struct PhoneState {
  bool shouldTake = false;
};

// A library's constructor is passed as a function without arguments, so the name is compiled in:
// each name gives a function of its own.
template <const char* Name>
void recordConstructor() {
  device::Process* process = device::Process::current();
  // On failure this returns from the function, so the null process is not used below.
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(Runtime::current(), &process->runtime()) << "constructor must run with its process current";
  gConstructed.push_back(std::string(Name) + "@" + process->bundleIdentifier());
}

// Named arrays with static storage, because a string literal cannot be a template argument.
constexpr char kPhoneOnly[] = "PhoneOnly";
constexpr char kEveryUIKitApp[] = "EveryUIKitApp";
constexpr char kCameraAndBeta[] = "CameraAndBeta";

void phoneOnlyConstructor() {
  recordConstructor<kPhoneOnly>();
  // The exported address points into the current process's runtime, so it is good only as long as
  // that process is.
  device::Process::current()->exportSymbol("kShouldTake",
                                           &Runtime::current()->local<PhoneState>().shouldTake);
}

// Each entry gives a name, the bundle identifiers for its filter list, and the constructor. The
// UIKit entry reaches every app that links UIKit without naming it; the last one names two apps
// outright.
std::vector<device::LibraryImage> testLibraries() {
  return {
      {kPhoneOnly, {kPhoneBundleId}, &phoneOnlyConstructor},
      {kEveryUIKitApp, {device::kUIKitFilterBundle}, &recordConstructor<kEveryUIKitApp>},
      {kCameraAndBeta, {kCameraBundleId, kAppB}, &recordConstructor<kCameraAndBeta>},
  };
}

class LoaderTest : public DeviceTest {
 protected:
  LoaderTest() {
    // The list is global and outlives a test, so entries of an earlier one would spoil the exact
    // comparisons.
    gConstructed.clear();
    device::DeviceOptions o = options();
    o.libraries = testLibraries();
    device = std::make_unique<device::Device>(std::move(o));
  }
  std::filesystem::path libraryFile(const std::string& name) const {
    return folder.path() / "Library/MobileSubstrate/DynamicLibraries" / name;
  }
  // A pointer, because the options are completed in the constructor's body before the device can
  // be made from them.
  std::unique_ptr<device::Device> device;
};

TEST_F(LoaderTest, BootInstallsEachLibraryWithItsFilterList) {
  EXPECT_TRUE(std::filesystem::exists(libraryFile("PhoneOnly.dylib")));
  device::Process* settings = device->launch(kSettingsBundleId);
  // The list is read by its device path, so the reading takes place inside a process of the
  // device. An ASSERT that fails in here leaves only the lambda, not the test.
  settings->run([&] {
    Ref<foundation::NSDictionary> list = foundation::NSDictionary::dictionaryWithContentsOfFile(
        foundation::NSStr("/Library/MobileSubstrate/DynamicLibraries/CameraAndBeta.plist"));
    ASSERT_TRUE(list);
    // The cast gives null when the value is of another class, so the check after it covers the
    // type as well.
    auto* filter = dynamic_cast<foundation::NSDictionary*>(list->objectForKey("Filter"));
    ASSERT_NE(filter, nullptr);
    auto* bundles = dynamic_cast<foundation::NSArray*>(filter->objectForKey("Bundles"));
    ASSERT_NE(bundles, nullptr);
    ASSERT_EQ(bundles->count(), 2u);
    EXPECT_EQ(foundation::describe(bundles->objectAtIndex(0)), kCameraBundleId);
    EXPECT_EQ(foundation::describe(bundles->objectAtIndex(1)), kAppB);
  });
}

TEST_F(LoaderTest, FilterListsDecideWhichProcessesLoadWhichLibraries) {
  // The libraries come in order of name, not in the order they were given: `testLibraries` has
  // PhoneOnly first, yet Phone lists EveryUIKitApp before it.
  const std::map<std::string, std::vector<std::string>> expected = {
      {kPhoneBundleId, {"EveryUIKitApp", "PhoneOnly"}},
      {kCameraBundleId, {"CameraAndBeta", "EveryUIKitApp"}},
      {kSettingsBundleId, {"EveryUIKitApp"}},
      {kSpringBoardBundleId, {"EveryUIKitApp"}},
      {kAppA, {}},                 // links no UIKit, named by no list
      {kAppB, {"CameraAndBeta"}},  // named, though it links no UIKit
  };
  for (const auto& [app, libraries] : expected) {
    device::Process* process = device->launch(app);
    ASSERT_NE(process, nullptr) << app;
    EXPECT_EQ(process->loadedLibraries(), libraries) << app;
  }
}

TEST_F(LoaderTest, ConstructorRunsOncePerProcessWithThatProcessCurrent) {
  device->launch(kPhoneBundleId);
  device->launch(kCameraBundleId);
  device->launch(kPhoneBundleId);  // back to the front: already loaded
  device->launch(kCameraBundleId);
  // Four launches leave four entries, two for each app, since bringing a running app back to the
  // front constructs nothing.
  EXPECT_EQ(gConstructed, (std::vector<std::string>{
                              "EveryUIKitApp@com.apple.mobilephone", "PhoneOnly@com.apple.mobilephone",
                              "CameraAndBeta@com.apple.camera", "EveryUIKitApp@com.apple.camera"}));
  // A new process of the same app loads its libraries again.
  device->terminate(kPhoneBundleId);
  device->launch(kPhoneBundleId);
  // Four entries from before, plus the two libraries of the new Phone process.
  EXPECT_EQ(gConstructed.size(), 6u);
}

// The edits come after the boot and before Camera's first launch, so they count only because the
// folder is consulted when a process starts.
TEST_F(LoaderTest, WhatIsOnDiskDecides) {
  // A filter list edited on the device names Camera; the Phone library's marker is removed.
  {
    // The inner scope closes the stream, so the whole list is on file before Camera is launched.
    std::ofstream out(libraryFile("PhoneOnly.plist"), std::ios::trunc);
    out << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Filter</key><dict><key>Bundles</key>"
           "<array><string>com.apple.camera</string></array></dict></dict></plist>";
  }
  // Only the marker goes and the filter list stays, which is enough to keep the library out of
  // Camera although Camera links UIKit.
  std::filesystem::remove(libraryFile("EveryUIKitApp.dylib"));
  // An unreadable filter list loads nothing.
  { std::ofstream(libraryFile("CameraAndBeta.plist"), std::ios::trunc) << "<plist><dict>"; }
  EXPECT_EQ(device->launch(kCameraBundleId)->loadedLibraries(), std::vector<std::string>{"PhoneOnly"});
}

TEST_F(LoaderTest, ExportedSymbolsAreFoundByNamePerProcess) {
  device::Process* phone = device->launch(kPhoneBundleId);
  device::Process* camera = device->launch(kCameraBundleId);
  bool* phoneFlag = phone->symbol<bool>("kShouldTake");
  ASSERT_NE(phoneFlag, nullptr);
  EXPECT_EQ(camera->symbol<bool>("kShouldTake"), nullptr) << "the library is not loaded in Camera";
  EXPECT_EQ(phone->symbol<bool>("kNoSuchSymbol"), nullptr);
  *phoneFlag = true;
  // Reads the flag the way library code would, through the current runtime, to show that the
  // exported pointer and the process's own state are the same memory.
  EXPECT_TRUE(phone->run([] { return Runtime::current()->local<PhoneState>().shouldTake; }));

  device::Process* otherPhone = nullptr;
  // Ends the process that `phone` and `phoneFlag` point into; neither is used from here on.
  device->terminate(kPhoneBundleId);
  otherPhone = device->launch(kPhoneBundleId);
  ASSERT_NE(otherPhone->symbol<bool>("kShouldTake"), nullptr);
  EXPECT_FALSE(*otherPhone->symbol<bool>("kShouldTake")) << "a new process starts with fresh library state";
}

using LoaderDeathTest = LoaderTest;
// The flag was exported as a `bool`, and asking for an `int` must end the program with the
// symbol's name in its error output. The death happens in a child process, so the test run goes
// on. GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(LoaderDeathTest, SymbolAskedWithAnotherTypeStops) {
  device::Process* phone = device->launch(kPhoneBundleId);
  EXPECT_DEATH(phone->symbol<int>("kShouldTake"), "kShouldTake");
}

// Letters, underscores, and dots or hyphens inside a name are accepted; an empty name, the two dot
// names, a slash or a space is refused, since a library's name becomes a file name in the device
// folder.
TEST(FilterListTest, UnsafeLibraryNamesAreRefused) {
  for (const char* name : {"Velumo_UIKit", "a.b-c"}) EXPECT_TRUE(device::isSafeFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../x", "a/b", "a b"})
    EXPECT_FALSE(device::isSafeFileName(name)) << name;
}

// Plug-in bundles compiled into the program.

int gBundleRegistrations = 0;
class PageOfBundle : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "PageOfBundle";
};
// The counter tells a real registration from a request answered because the bundle is already
// loaded.
void registerTestBundle(Runtime& runtime) {
  ++gBundleRegistrations;
  runtime.addClasses({{"PageOfBundle", "NSObject", &makeInstance<PageOfBundle>, {}, {}}});
}

TEST_F(DeviceTest, BundleLoadsOnFirstRequestOnlyWhenCompiledInAndPresent) {
  gBundleRegistrations = 0;
  device::DeviceOptions o = options();
  o.bundles = {{"/Library/PreferenceBundles/Test.bundle", &registerTestBundle}};
  // The variable hides the namespace of the same name, but a name before `::` is looked up among
  // namespaces and types only, so `device::Process` still works below.
  device::Device device(std::move(o));
  device::Process* settings = device.launch(kSettingsBundleId);

  // The bundle is compiled in but its folder does not exist yet. The same request succeeds once
  // the folder is made, so a refusal is not remembered.
  EXPECT_FALSE(settings->loadBundle("/Library/PreferenceBundles/Test.bundle")) << "folder missing";
  std::filesystem::create_directories(folder.path() / "Library/PreferenceBundles/Test.bundle");
  std::filesystem::create_directories(folder.path() / "Library/PreferenceBundles/Other.bundle");
  EXPECT_FALSE(settings->loadBundle("/Library/PreferenceBundles/Other.bundle")) << "not compiled in";

  // No leading slash, a `.` step and a trailing slash still mean the same bundle: the plain path
  // on the next line finds it loaded, and the count stays at 1.
  EXPECT_TRUE(settings->loadBundle("Library/PreferenceBundles/./Test.bundle/"));
  EXPECT_TRUE(settings->loadBundle("/Library/PreferenceBundles/Test.bundle"));
  EXPECT_EQ(gBundleRegistrations, 1);
  EXPECT_TRUE(settings->hasLoadedBundle("/Library/PreferenceBundles/Test.bundle"));
  // The class lookup goes by the current runtime, so it has to run inside the process being asked
  // about.
  EXPECT_NE(settings->run([] { return objc_getClass("PageOfBundle"); }), nullptr);

  device::Process* phone = device.launch(kPhoneBundleId);
  EXPECT_EQ(phone->run([] { return objc_getClass("PageOfBundle"); }), nullptr) << "loaded per process";
}

}  // namespace
}  // namespace device_test
