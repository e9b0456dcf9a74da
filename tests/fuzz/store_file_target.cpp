// The store file as every reader meets it, whatever bytes it holds (binary or XML property list, or
// anything else). Per input, in a fresh process on the device:
//   - an XML list the store reads, Python's plistlib reads to the same values (plistlib_values.py,
//     with the few forms the store reads as it always has and plistlib does not): the store's reading
//     is checked by a reader of its own, not by itself; skipped, saying so once, without python3;
//   - the decoded value writes back and reads again unchanged;
//   - the hook libraries' read (the whole file, every flag of every area dictionary) and the
//     pages' read (each area dictionary) refuse or read, never crash;
//   - a write of one key through the write protocol lands, and every other value the file held
//     (each top-level value, each other key of the written dictionary) reads back equal, as
//     libplist reads the file before and after: another program's view, not the store's own (of an
//     XML file, the values plistlib agreed with, in the binary form, as libplist reads XML otherwise).
#include <plist/plist.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/binary_plist_layout.h"
#include "store/store.h"
#include "tests/fuzz/fuzz_device.h"
#include "tests/support/libplist_entries.h"
#include "tests/support/libplist_peer.h"
#include "tests/support/plistlib_form.h"
#include "tests/support/plistlib_reader.h"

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

// libplist's reading of a file, kept alive while its nodes are compared.
struct LibplistReading {
  explicit LibplistReading(std::string_view bytes) {
    plist_t node = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &node);
    root.reset(node);
  }
  test_support::LibplistNode root;
};

std::string binaryFormOf(plist_t node) {
  return test_support::libplistWritten(node, plist_to_bin);
}

using test_support::libplistEntries;

// Equal as values: the kind a number is written in (one to sixteen bytes, 32 or 64-bit real) may
// change, its value may not; an integer past the signed range stays unsigned.
bool sameValue(plist_t a, plist_t b) {
  const plist_type type = plist_get_node_type(a);
  if (type != plist_get_node_type(b)) return false;
  switch (type) {
    case PLIST_UINT: {
      std::uint64_t x = 0, y = 0;
      plist_get_uint_val(a, &x);
      plist_get_uint_val(b, &y);
      const auto sixteenBytes = [](plist_t node) {
        const std::string binary = binaryFormOf(node);
        return binary.size() > 8 && binary[8] == '\x14';
      };
      return x == y && (x <= std::uint64_t{INT64_MAX} || sixteenBytes(a) == sixteenBytes(b));
    }
    case PLIST_REAL: {
      double x = 0, y = 0;
      plist_get_real_val(a, &x);
      plist_get_real_val(b, &y);
      return std::memcmp(&x, &y, sizeof x) == 0 || (x != x && y != y);
    }
    case PLIST_ARRAY: {
      const std::uint32_t count = plist_array_get_size(a);
      if (count != plist_array_get_size(b)) return false;
      for (std::uint32_t i = 0; i < count; ++i)
        if (!sameValue(plist_array_get_item(a, i), plist_array_get_item(b, i))) return false;
      return true;
    }
    case PLIST_DICT: {
      const auto x = libplistEntries(a), y = libplistEntries(b);
      if (x.size() != y.size()) return false;
      for (const auto& [key, value] : x)
        if (auto other = y.find(key); other == y.end() || !sameValue(value, other->second)) return false;
      return true;
    }
    default:  // booleans, strings, data, dates, UIDs: one binary form per value
      return binaryFormOf(a) == binaryFormOf(b);
  }
}

// Every value of `before` other than `written` in `area` is in `after`, equal.
void requireOtherValuesKept(plist_t before, plist_t after, const std::string& area,
                            const std::string& written) {
  const auto was = libplistEntries(before), is = libplistEntries(after);
  for (const auto& [key, value] : was) {
    const auto now = is.find(key);
    require(now != is.end());
    if (key != area) {
      require(sameValue(value, now->second));
    } else if (plist_get_node_type(value) == PLIST_DICT) {
      const auto inner = libplistEntries(value), innerNow = libplistEntries(now->second);
      for (const auto& [innerKey, innerValue] : inner) {
        if (innerKey == written) continue;
        const auto kept = innerNow.find(innerKey);
        require(kept != innerNow.end() && sameValue(innerValue, kept->second));
      }
    }
  }
}

test_support::PlistlibReader& plistlib() {
  static test_support::PlistlibReader reader(VELUMO_PLISTLIB_VALUES_SCRIPT, {"--forms-read-as-before"});
  static bool told = false;
  if (!reader.available() && !std::exchange(told, true))
    std::cerr << "store_file: python3 with plistlib cannot be run; XML values are not checked\n";
  return reader;
}

// An XML list the store reads, plistlib reads alike: the file at `path`, read by the store as `read`.
void requirePlistlibReadsAlike(const std::filesystem::path& path, const Object* read) {
  if (!plistlib().available()) return;
  const std::optional<std::string> plistlibRead = plistlib().read(path);
  if (!plistlibRead) std::cerr << "store_file: plistlib stopped answering\n";
  require(plistlibRead.has_value());
  const std::string storeRead = test_support::plistlibForm(read);
  if (*plistlibRead != storeRead)
    std::cerr << "store_file: the store reads\n  " << storeRead << "\nwhere plistlib reads\n  "
              << *plistlibRead << "\n";
  require(*plistlibRead == storeRead);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path storeFile = fuzzing::hostPath(store::kStoreFilePath);
  std::filesystem::remove_all(storeFile.parent_path());
  fuzzing::writeHostFile(storeFile, fuzzing::textOf(data, size));

  fuzzing::Process process;
  const std::string_view bytes = fuzzing::textOf(data, size);
  Ref<Object> decoded = foundation::decodePropertyList(bytes);
  if (decoded && !bytes.starts_with(foundation::kBinaryPlistMagic))
    requirePlistlibReadsAlike(storeFile, decoded);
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
    // libplist reads the XML form otherwise than the store and plistlib (010 as octal, a CR LF kept):
    // an XML file's values are taken as both read them, in the binary form. An empty UTF-16 string,
    // which libplist refuses, is given to it as the empty ASCII one it stands for.
    const LibplistReading was(bytes.starts_with(foundation::kBinaryPlistMagic)
                                  ? test_support::withEmptyUtf16StringsAsAscii(std::string(bytes))
                                  : *foundation::encodeBinaryPropertyList(decoded));
    std::ifstream file(storeFile, std::ios::binary);
    const std::string afterBytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const LibplistReading is(afterBytes);
    require(plist_get_node_type(was.root.get()) == PLIST_DICT &&
            plist_get_node_type(is.root.get()) == PLIST_DICT);
    requireOtherValuesKept(was.root.get(), is.root.get(), std::string(area), "fuzzKey");
  }
  return 0;
}
