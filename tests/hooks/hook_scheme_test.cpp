// The parts of the scheme the Phone and Camera libraries leave unused, through a small library of
// the test's own: steps limited to one host, a reload observer registered between hooks, texts
// kept from the store, exported functions, an added method the host already has, a missing class.
#include <array>

#include "tests/hooks/hook_fixture.h"

namespace hook_test {
namespace {
namespace msg {
inline constexpr objc::Message<"greeting", int()> greeting;
inline constexpr objc::Message<"farewell", int()> farewell;
}  // namespace msg

using objc::id;
using objc::SEL;

class Greeter : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "Greeter";
  int greeting() { return 1; }
  int farewell() { return 2; }
};

// Each test app registers Greeter and names its main bundle, as an app's process does.
template <const char* BundleIdentifier>
void setUpTestApp(device::Process& process) {
  // Registration goes into this process's own runtime, so a process that never ran this setup has
  // no Greeter for the hook steps to find. Each method is tied to its selector here, which is why
  // sending `greeting` can reach a replacement installed later.
  process.runtime().addClasses(
      {{"Greeter",
        "NSObject",
        &objc::makeInstance<Greeter>,
        {objc::method<&Greeter::greeting>(msg::greeting), objc::method<&Greeter::farewell>(msg::farewell)},
        {}}});
  foundation::configureProcessBundle("/", BundleIdentifier, "en");
}
constexpr char kAlpha[] = "com.test.alpha";
constexpr char kBeta[] = "com.test.beta";

using IntImp = int (*)(id, SEL);

// The two function pointers hold the implementations the hooks replaced. A hook calls through its
// pointer, so the pointer has to be filled before the replacement can run. `master` comes from the
// base type.
struct TestState : hook_scheme::HookLibraryState {
  bool loud = false;
  objc::Ref<foundation::NSString> motto;
  IntImp greeting = nullptr;
  IntImp farewell = nullptr;
};

TestState& state() {
  return hook_scheme::hookState<TestState>();
}

// Asks the saved implementation first and changes its answer only when both the master switch and
// `loud` are on. Greeter's 1 becomes 10 in that case and stays 1 otherwise.
int louderGreeting(id self, SEL cmd) {
  const TestState& s = state();
  const int greeting = s.greeting(self, cmd);
  return s.master && s.loud ? greeting * 10 : greeting;
}
// Checks no flag, so a changed answer shows that the hook was installed, even with no store file:
// 2 * 100 = 200.
int laterFarewell(id self, SEL cmd) {
  return state().farewell(self, cmd) * 100;
}
// Greeter already has `farewell`, so this -1 must not turn up in an answer. It would if adding a
// method replaced an existing one.
int addedFarewell(id, SEL) {
  return -1;
}
int exportedAnswer(int value) {
  return value + 1;
}

const std::array kFlags{hook_scheme::FlagSource<TestState>{"Test_Defaults", "loud", &TestState::loud}};
const std::array kTexts{hook_scheme::TextSource<TestState>{"Test_Defaults", "motto", &TestState::motto}};
// The reload observer sits between two hooks, and the later steps still have to run. The last step
// names a class that is not registered and shares the `farewell` slot with the third step. It must
// leave that slot alone, or alpha's `laterFarewell` would lose the implementation it calls.
const std::array kSteps{
    hook_scheme::hookStep<&TestState::greeting, &louderGreeting>("Greeter", msg::greeting),
    hook_scheme::reloadObserverStep(),
    hook_scheme::hookStep<&TestState::farewell, &laterFarewell>("Greeter", msg::farewell, kAlpha),
    hook_scheme::addMethodStep<&addedFarewell>("Greeter", msg::farewell),
    hook_scheme::hookStep<&TestState::farewell, &laterFarewell>("MissingClass", msg::farewell),
};
const std::array kExports{hook_scheme::exportedFunction<&exportedAnswer>("testAnswer")};
constexpr char kReload[] = "com.tarnwick.velumo2.settings.test";
// `constructHookLibrary` takes this table as a template argument, so it has to stay an object with
// static storage. `WhenAbsent::Keep` makes a key that is missing at a reload leave its earlier
// value in place.
const hook_scheme::HookLibrary<TestState> kLibrary{
    store::WhenAbsent::Keep, kFlags, kTexts, kSteps, kExports, kReload,
};

class HookSchemeTableTest : public ::testing::Test {
 protected:
  HookSchemeTableTest() {
    device::DeviceOptions options = drivers::deviceOptions(
        folder.path(),
        {.standardApps = false,
         .moreApps = {{kAlpha, "Alpha", false, {{"Greeter", &setUpTestApp<kAlpha>}}, false, {}},
                      {kBeta, "Beta", false, {{"Greeter", &setUpTestApp<kBeta>}}, false, {}}},
         .installed = drivers::Installed::nothing()});
    options.libraries = {{"Velumo_Test", {kAlpha, kBeta}, &hook_scheme::constructHookLibrary<kLibrary>}};
    device = std::make_unique<device::Device>(std::move(options));
  }
  void writeStore(const std::string& testDefaults) {
    // The first character of the path constant is skipped because `operator/` discards the left
    // side when the right side is an absolute path. The file would then land outside the temporary
    // folder.
    const auto file = folder.path() / (store::kStoreFilePath + 1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file)
        << "<plist version=\"1.0\"><dict><key>VLUEnableKey</key><true/><key>Test_Defaults</key><dict>"
        << testDefaults << "</dict></dict></plist>";
  }
  static int ask(device::Process* process, objc::SEL selector) {
    return process->run([&] { return objc::send<int>(objc::alloc<Greeter>(), selector); });
  }
  static std::string motto(device::Process* process) {
    return process->run([] { return state().motto ? state().motto->utf8() : std::string("(none)"); });
  }

  // Declared before the device, so the folder exists when the device options are built and is
  // removed only after the device has gone.
  TempFolder folder;
  std::unique_ptr<device::Device> device;
};

TEST_F(HookSchemeTableTest, StepsFollowTheTableAndItsHostLimits) {
  device::Process* alpha = device->launch(kAlpha);
  device::Process* beta = device->launch(kBeta);
  EXPECT_EQ(ask(alpha, msg::farewell), 200) << "limited to alpha; the added method left the host's own";
  EXPECT_EQ(ask(beta, msg::farewell), 2);
  EXPECT_EQ(ask(beta, msg::greeting), 1);

  int (*answer)(int) = beta->symbol<int(int)>("testAnswer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(41), 42);

  writeStore("<key>loud</key><true/><key>motto</key><string>Hello</string>");
  // `notify_post` has to run inside a process, as it fails outside one. The post only queues the
  // reload, and `runDue` then lets beta's observer run.
  beta->run([] { corefoundation::notify_post(kReload); });
  device->runDue();
  EXPECT_EQ(ask(beta, msg::greeting), 10);
  EXPECT_EQ(motto(beta), "Hello");

  // A text whose key is removed keeps its value; a value that is not a string is not taken.
  writeStore("<key>loud</key><true/><key>motto</key><integer>3</integer>");
  beta->run([] { corefoundation::notify_post(kReload); });
  device->runDue();
  EXPECT_EQ(motto(beta), "Hello");
  EXPECT_EQ(motto(alpha), "(none)") << "alpha is suspended: its reload waits";
}

}  // namespace
}  // namespace hook_test
