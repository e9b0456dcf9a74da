// One write-protocol store into a realistic domain (all twenty-six area dictionaries, sixteen keys
// each), the hook libraries' whole-file read of that domain and a library's flag reload, each after
// a change to the file, beside libplist's own parse and serialise of the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <plist/plist.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/paired.h"
#include "hook_scheme/hook_library.h"
#include "platform/corefoundation/preferences.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/foundation.h"
#include "store/store.h"
#include "tests/support/host_files.h"

namespace {

// The keys each area dictionary holds, of every kind the pages store.
std::string settingKey(int i) {
  return "userRequestsSetting" + std::to_string(i);
}

// The device folder under `base` (a temporary folder by default).
class StoreFixture {
 public:
  explicit StoreFixture(const std::filesystem::path& base = std::filesystem::temp_directory_path())
      : root_(base / ("velumo-store-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);  // the device's "/", as a device makes it
    runtime_.addClasses(foundation::foundationClasses());
    fill();
  }
  ~StoreFixture() {
    if (file_ >= 0) ::close(file_);
    std::filesystem::remove_all(root_);
  }

  // The store file's bytes, as every reader finds them.
  std::string storeBytes() const { return host_files::readRegularFile(storePath()).bytes; }

  // Readers keep the objects of the bytes they decoded last, so a read of an unchanged file only
  // compares bytes; a hook library reloads after a change. From here on, changeStore() gives the
  // file other bytes before each read: one key holds in turn two values of the same size, written
  // in place over the bytes in which the two contents differ.
  void prepareChanges() {
    const auto setValue = [](int value) {
      store::writeValue(store::kPhoneDefaults, settingKey(1), foundation::NSNumber::numberWithInt(value));
    };
    setValue(5);  // another value the file holds, so only a reference changes
    contents_[0] = storeBytes();
    setValue(1);
    contents_[1] = storeBytes();
    if (contents_[0].size() != contents_[1].size()) return;
    while (differFrom_ < contents_[0].size() && contents_[0][differFrom_] == contents_[1][differFrom_])
      ++differFrom_;
    differTo_ = contents_[0].size();
    while (differTo_ > differFrom_ && contents_[0][differTo_ - 1] == contents_[1][differTo_ - 1]) --differTo_;
    file_ = ::open(storePath().c_str(), O_WRONLY | O_CLOEXEC);
  }
  bool changesPrepared() const { return file_ >= 0; }
  void changeStore() {
    next_ ^= 1;
    const std::string& content = contents_[next_];
    if (::pwrite(file_, content.data() + differFrom_, differTo_ - differFrom_,
                 static_cast<off_t>(differFrom_)) < 0)
      std::abort();
  }

 private:
  void fill() {
    for (std::string_view name : store::kAreaDictionaries) {
      std::vector<store::Change> changes;
      std::vector<std::string> keys;
      for (int i = 0; i < 16; ++i) keys.push_back(settingKey(i));
      for (int i = 0; i < 16; ++i) {
        objc::Ref<objc::Object> value;
        switch (i % 4) {
          case 0:
            value = foundation::NSNumber::numberWithBool(true);
            break;
          case 1:
            value = foundation::NSNumber::numberWithInt(i);
            break;
          case 2:
            value = foundation::NSNumber::numberWithDouble(i * 0.25);
            break;
          default:
            value = foundation::NSString::make("#ff8800:0.5");
            break;
        }
        changes.push_back({keys[static_cast<std::size_t>(i)], value});
      }
      store::writeDictionary(name, changes);
    }
  }

  std::filesystem::path storePath() const { return root_ / std::string(store::kStoreFilePath).substr(1); }

  std::filesystem::path root_;
  std::array<std::string, 2> contents_;
  std::size_t differFrom_ = 0, differTo_ = 0;
  int file_ = -1;
  int next_ = 1;
  foundation::FileSystemScope files_{root_};
  objc::Runtime runtime_;
  objc::RuntimeScope scope_{&runtime_};
};

// Stores one key into the fixture's store again and again.
void writeOneKey(benchmark::State& state) {
  bool on = false;
  for (auto _ : state) {
    on = !on;
    auto written = store::writeValue(store::kPhoneDefaults, "userDisablesContactsTab",
                                     foundation::NSNumber::numberWithBool(on));
    benchmark::DoNotOptimize(written.dictionary);
  }
}

void BM_StoreWriteProtocol(benchmark::State& state) {
  StoreFixture fixture;
  writeOneKey(state);
}
BENCHMARK(BM_StoreWriteProtocol)->Unit(benchmark::kMicrosecond);

// The same write on a memory file system, where the flush has nothing to write: what is left is
// the protocol's own work. (On a disk, a rename over a file whose data is not flushed yet writes it
// out then, so leaving fsync out there would only move the flush.)
void BM_StoreWriteProtocolNoFlush(benchmark::State& state) {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  if (!std::filesystem::is_directory(memory, error)) {
    state.SkipWithError("no /dev/shm memory file system");
    return;
  }
  StoreFixture fixture(memory);
  writeOneKey(state);
}
BENCHMARK(BM_StoreWriteProtocolNoFlush)->Unit(benchmark::kMicrosecond);

void readWholeFile() {
  objc::Ref<foundation::NSMutableDictionary> file = store::readStoreFile();
  benchmark::DoNotOptimize(file);
}

// A fixture whose store file changes before each read.
bool prepareChanges(StoreFixture& fixture, benchmark::State& state) {
  fixture.prepareChanges();
  if (!fixture.changesPrepared()) state.SkipWithError("the store's two contents cannot be swapped in place");
  return fixture.changesPrepared();
}

void BM_StoreWholeFileRead(benchmark::State& state) {
  StoreFixture fixture;
  if (!prepareChanges(fixture, state)) return;
  for (auto _ : state) {
    fixture.changeStore();
    readWholeFile();
  }
}
BENCHMARK(BM_StoreWholeFileRead)->Unit(benchmark::kMicrosecond);

// A library like the hook libraries: a dozen flags over several area dictionaries and one text.
struct ReloadState : hook_scheme::HookLibraryState {
  bool alerts = false, animation = false, appSwitcher = false, camera = false, controlCenter = false,
       dock = false, folders = false, homeScreen = false, icons = false, phone = false, statusBar = false,
       lockScreen = false;
  objc::Ref<foundation::NSString> colour;
};
using Flag = hook_scheme::FlagSource<ReloadState>;
const std::array kReloadFlags{
    Flag{{store::kAlertsDefaults, "userRequestsSetting0"}, &ReloadState::alerts},
    Flag{{store::kAnimationDefaults, "userRequestsSetting4"}, &ReloadState::animation},
    Flag{{store::kAppSwitcherDefaults, "userRequestsSetting8"}, &ReloadState::appSwitcher},
    Flag{{store::kCameraDefaults, "userRequestsSetting12"}, &ReloadState::camera},
    Flag{{store::kControlCenterDefaults, "userRequestsSetting0"}, &ReloadState::controlCenter},
    Flag{{store::kDockDefaults, "userRequestsSetting4"}, &ReloadState::dock},
    Flag{{store::kFoldersDefaults, "userRequestsSetting8"}, &ReloadState::folders},
    Flag{{store::kHomeScreenDefaults, "userRequestsSetting12"}, &ReloadState::homeScreen},
    Flag{{store::kIconDefaults, "userRequestsSetting0"}, &ReloadState::icons},
    Flag{{store::kPhoneDefaults, "userRequestsSetting4"}, &ReloadState::phone},
    Flag{{store::kStatusBarDefaults, "userRequestsSetting8"}, &ReloadState::statusBar},
    Flag{{store::kLockScreenDefaults, "absentKeyClearsTheFlag"}, &ReloadState::lockScreen},
};
const std::array kReloadTexts{hook_scheme::TextSource<ReloadState>{
    {store::kDockDefaults, "userRequestsSetting3"}, &ReloadState::colour}};
const hook_scheme::HookLibrary<ReloadState> kReloadLibrary{
    store::WhenAbsent::Clear, kReloadFlags, kReloadTexts, {}, {}, "bench.reload"};

// What a hook library does on each post: read the store file whole and fill its flags.
void reloadFlags() {
  hook_scheme::loadHookFlags(kReloadLibrary);
  benchmark::DoNotOptimize(hook_scheme::hookState<ReloadState>().alerts);
}

void BM_HookLibraryReload(benchmark::State& state) {
  StoreFixture fixture;
  if (!prepareChanges(fixture, state)) return;
  for (auto _ : state) {
    fixture.changeStore();
    reloadFlags();
  }
  if (!hook_scheme::hookState<ReloadState>().alerts) state.SkipWithError("the flags were not loaded");
}
BENCHMARK(BM_HookLibraryReload)->Unit(benchmark::kMicrosecond);

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

PlistNode libplistParse(const std::string& bytes) {
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  return PlistNode(root);
}

// The peers: libplist's own parse of the store file's bytes (to its tree, freed again) and its
// serialise of that tree.
void BM_LibplistParse(benchmark::State& state) {
  const std::string bytes = StoreFixture().storeBytes();
  for (auto _ : state) benchmark::DoNotOptimize(libplistParse(bytes).get());
}
BENCHMARK(BM_LibplistParse)->Unit(benchmark::kMicrosecond);

// A read of the store file after a change against libplist's parse of its bytes, round by round;
// the change is made on both sides.
template <void (*kRead)()>
void compareWithLibplistParse(benchmark::State& state) {
  StoreFixture fixture;
  if (!prepareChanges(fixture, state)) return;
  const std::string bytes = fixture.storeBytes();
  bench::comparePaired(
      state,
      [&] {
        fixture.changeStore();
        kRead();
      },
      [&] {
        fixture.changeStore();
        benchmark::DoNotOptimize(libplistParse(bytes).get());
      });
}
BENCHMARK(compareWithLibplistParse<&readWholeFile>)->Name("BM_StoreWholeFileRead_vs_LibplistParse");
BENCHMARK(compareWithLibplistParse<&reloadFlags>)->Name("BM_HookLibraryReload_vs_LibplistParse");

void BM_LibplistSerialise(benchmark::State& state) {
  const PlistNode root = libplistParse(StoreFixture().storeBytes());
  for (auto _ : state) {
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root.get(), &bytes, &length);
    benchmark::DoNotOptimize(bytes);
    std::free(bytes);
  }
}
BENCHMARK(BM_LibplistSerialise)->Unit(benchmark::kMicrosecond);

}  // namespace
