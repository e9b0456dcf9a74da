// One write-protocol store into a realistic domain (all twenty-six area dictionaries, about 400
// keys), and the hook libraries' whole-file read of that domain.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "platform/corefoundation/preferences.h"
#include "platform/foundation/foundation.h"
#include "store/store.h"

namespace {

class StoreFixture {
 public:
  StoreFixture() {
    std::filesystem::remove_all(root_);
    runtime_.addClasses(foundation::foundationClasses());
    fill();
  }
  ~StoreFixture() { std::filesystem::remove_all(root_); }

 private:
  // Sixteen keys in each dictionary, of every kind the pages store.
  void fill() {
    for (std::string_view name : store::kAreaDictionaries) {
      std::vector<store::Change> changes;
      std::vector<std::string> keys;
      for (int i = 0; i < 16; ++i) keys.push_back("userRequestsSetting" + std::to_string(i));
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

  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("velumo-store-bench-" + std::to_string(::getpid()));
  foundation::FileSystemScope files_{root_};
  objc::Runtime runtime_;
  objc::RuntimeScope scope_{&runtime_};
};

void BM_StoreWriteProtocol(benchmark::State& state) {
  StoreFixture fixture;
  bool on = false;
  for (auto _ : state) {
    on = !on;
    auto written = store::writeValue(store::kPhoneDefaults, "userDisablesContactsTab",
                                     foundation::NSNumber::numberWithBool(on));
    benchmark::DoNotOptimize(written.dictionary);
  }
}
BENCHMARK(BM_StoreWriteProtocol)->Unit(benchmark::kMicrosecond);

void BM_StoreWholeFileRead(benchmark::State& state) {
  StoreFixture fixture;
  for (auto _ : state) {
    objc::Ref<foundation::NSMutableDictionary> file = store::readStoreFile();
    benchmark::DoNotOptimize(file);
  }
}
BENCHMARK(BM_StoreWholeFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace
