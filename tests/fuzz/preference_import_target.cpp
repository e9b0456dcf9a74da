// The other product's preference file ("com.tarnwick.lustrin2.plist") as the toggle-colour page
// imports it, whatever bytes it holds: on the command-line device, on that page, a person turns the
// custom colours on (an earlier file may have turned them off), taps "Lustrin 2", lets the delayed
// refresh run and looks at the page. Every step succeeds, and every entry of a file that reads as a
// dictionary is in the store after.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "store/store.h"
#include "tests/fuzz/fuzz_device.h"
#include "tests/support/host_files.h"
#include "tools/drivers/device_options.h"
#include "tools/scenario.h"

namespace {

using fuzzing::require;

using foundation::NSDictionary;
using objc::Ref;

constexpr const char* kImportFile = "/private/var/mobile/Library/Preferences/com.tarnwick.lustrin2.plist";

std::filesystem::path deviceFolder() {
  return fuzzing::deviceRoot() / "device";
}

void writeDeviceFile(std::string_view devicePath, std::string_view bytes) {
  fuzzing::writeHostFile(deviceFolder() / std::filesystem::path(devicePath).relative_path(), bytes);
}

// The store as each input finds it: the page's custom colours on, nothing else.
const std::string& startingStore() {
  static const std::string bytes = [] {
    fuzzing::Process process;
    Ref<NSDictionary> colours =
        NSDictionary::make({{"usesCustomCCToggleColors", foundation::NSNumber::numberWithBool(true)}});
    return *foundation::encodeBinaryPropertyList(
        NSDictionary::make({{store::kToggleColoringDefaults, colours}}));
  }();
  return bytes;
}

int runSteps(device_tool::Scenario& scenario, const char* steps) {
  std::istringstream input(steps);
  std::ostringstream errors;
  return scenario.run(input, errors);
}

// One device for the whole run, on the stock toggle-colour page.
device_tool::Scenario& deviceOnTheImportPage() {
  static device_tool::Scenario* scenario = [] {
    writeDeviceFile(store::kStoreFilePath, startingStore());
    static device::Device device(drivers::deviceOptions(deviceFolder()));
    static std::ostringstream shown;
    static device_tool::Scenario made(device, shown);
    require(runSteps(made, "open settings\ntap \"Control Center\"\ntap \"Custom Toggle Colors\"\n") == 0);
    return &made;
  }();
  return *scenario;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  device_tool::Scenario& scenario = deviceOnTheImportPage();
  writeDeviceFile(store::kStoreFilePath, startingStore());
  writeDeviceFile(kImportFile, fuzzing::textOf(data, size));
  require(runSteps(scenario, "toggle \"Use Custom Colors\" on\ntap \"Lustrin 2\"\nwait 0.2\nshow\nposts\n") ==
          0);

  const foundation::FileSystemScope files(deviceFolder());
  fuzzing::Process process;
  Ref<NSDictionary> imported = objc::ref_dynamic_cast<NSDictionary>(
      host_files::readPropertyListFile(deviceFolder() / std::filesystem::path(kImportFile).relative_path()));
  Ref<foundation::NSMutableDictionary> stored = store::readStoreFile();
  require(stored != nullptr);
  if (imported)
    for (const auto& [key, value] : imported->entries())
      require(foundation::isEqual(store::storedValue(stored, store::kToggleColoringDefaults, key), value));
  static_cast<std::ostringstream&>(scenario.out()).str("");
  return 0;
}
