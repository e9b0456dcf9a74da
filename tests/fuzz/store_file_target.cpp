// The store file as every reader meets it, whatever bytes it holds (binary or XML property list, or
// anything else). Per input, in a fresh process on the device:
//   - the decoded value writes back and reads again unchanged;
//   - the hook libraries' read (the whole file, every flag of every area dictionary) and the
//     pages' read (each area dictionary) refuse or read, never crash;
//   - a write through the write protocol lands, and every other top-level key the file held is
//     still there, unchanged.
#include <cstddef>
#include <cstdint>

#include "store/store.h"
#include "tests/fuzz/fuzz_device.h"

namespace {

using fuzzing::require;

using foundation::NSDictionary;
using objc::Object;
using objc::Ref;

void checkRoundTrip(Object* value) {
  auto again = foundation::encodeBinaryPropertyList(value);
  require(again.has_value());
  Ref<Object> reread = foundation::decodePropertyList(*again);
  require(reread && foundation::describe(reread) == foundation::describe(value));
}

// What a hook library's flag loader and a page's cells make of every stored value.
void readEveryValue(const NSDictionary* file) {
  bool flag = store::loadEnableFlag(file, false);
  for (const auto& [name, area] : file->entries()) {
    (void)foundation::storedBool(area);
    if (auto* values = dynamic_cast<NSDictionary*>(area.get())) {
      for (const auto& [key, value] : values->entries()) {
        flag ^= store::loadFlag(file, name, key, flag, store::WhenAbsent::Clear);
        (void)foundation::storedFloat(value);
      }
    }
  }
  for (std::string_view area : store::kAreaDictionaries) (void)store::readDictionary(area);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path storeFile = fuzzing::hostPath(store::kStoreFilePath);
  std::filesystem::remove_all(storeFile.parent_path());
  fuzzing::writeHostFile(storeFile, fuzzing::textOf(data, size));

  fuzzing::Process process;
  Ref<Object> decoded = foundation::decodePropertyList(fuzzing::textOf(data, size));
  if (decoded) checkRoundTrip(decoded);

  Ref<NSDictionary> before = store::readStoreFile();
  require(!before == !objc::ref_dynamic_cast<NSDictionary>(decoded));
  if (before) readEveryValue(before);

  const std::string_view area = store::kPhoneDefaults;
  Ref<foundation::NSNumber> written = foundation::NSNumber::numberWithInteger(7);
  require(store::writeValue(area, "fuzzKey", written).synchronized);
  Ref<NSDictionary> after = store::readStoreFile();
  require(after && foundation::isEqual(store::storedValue(after, area, "fuzzKey"), written));
  if (before) {
    for (const auto& [key, value] : before->entries())
      if (key != area) require(foundation::describe(after->objectForKey(key)) == foundation::describe(value));
  }
  return 0;
}
