// Random and mutated bytes through the property-list reader: it must refuse or decode, never
// crash, and whatever it decodes must write back and read again as the same value.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "platform/foundation/foundation.h"
#include "tests/support/foundation_runtime_test.h"
#include "tests/support/libplist_peer.h"

using namespace foundation;

namespace {

Ref<NSDictionary> richValue() {
  NSDictionary::Storage inner{
      {"", "empty key"_ns},
      {"colour", "#a1b2c3:0.5"_ns},
      {"unicode", "Gr\xc3\xbc\xc3\x9f \xe2\x9c\x93"_ns},
      {"list", NSArray::make({NSNumber::numberWithInt(1), NSNumber::numberWithDouble(0.69999),
                              NSArray::make({"deep"_ns})})}};
  return NSDictionary::make({{"VLUEnableKey", NSNumber::numberWithBool(true)},
                             {"Phone_Defaults", NSDictionary::make(std::move(inner))},
                             {"big", NSNumber::numberWithInteger(1LL << 40)},
                             {"negative", NSNumber::numberWithInteger(-2020)},
                             {"unsigned", NSNumber::numberWithUnsignedLongLong(UINT64_MAX)},
                             {"real", NSNumber::numberWithDouble(11.0)},
                             {"text", NSString::make(std::string(300, 'v'))}});
}

std::string mutate(std::string bytes, std::mt19937& random) {
  auto pick = [&](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound)(random); };
  const int edits = 1 + int(pick(7));
  for (int i = 0; i < edits && !bytes.empty(); ++i) {
    const std::size_t at = pick(bytes.size() - 1);
    switch (pick(5)) {
      case 0:
        bytes[at] = char(pick(255));
        break;  // overwrite a byte
      case 1:
        bytes[at] = char(bytes[at] ^ (1 << pick(7)));
        break;  // flip a bit
      case 2:
        bytes.resize(at);
        break;  // truncate
      case 3:
        bytes.insert(at, pick(16), char(pick(255)));
        break;  // insert a run
      case 4:
        bytes.insert(at, bytes.substr(pick(bytes.size() - 1), 8));
        break;  // repeat a chunk
      default:
        bytes[at] = char(0xff);
        break;  // maximal count or offset
    }
  }
  return bytes;
}

class PropertyListFuzz : public test_support::FoundationRuntimeTest {};

TEST_F(PropertyListFuzz, RandomAndMutatedBytesAreRefusedOrDecodedConsistently) {
  const Ref<NSDictionary> value = richValue();
  const std::string seeds[] = {*encodeBinaryPropertyList(value), *test_support::encodeXmlPropertyList(value)};
  std::mt19937 random(1101);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int decoded = 0;
  int runs = 0;
  // At least a thousand inputs however slow the build (a sanitizer's, a loaded machine), then more
  // while time is left.
  for (; runs < 1000 || (runs < 100000 && std::chrono::steady_clock::now() < deadline); ++runs) {
    std::string bytes;
    if (runs % 10 == 0) {  // pure noise, sometimes behind a valid header
      bytes.resize(std::uniform_int_distribution<std::size_t>(0, 200)(random));
      for (char& c : bytes) c = char(random());
      if (runs % 20 == 0) bytes.insert(0, "bplist00");
    } else {
      bytes = mutate(seeds[runs % 2], random);
    }
    Ref<Object> result = decodePropertyList(bytes);
    if (!result) continue;
    ++decoded;
    auto again = encodeBinaryPropertyList(result);
    ASSERT_TRUE(again) << "decoded value cannot be written back, run " << runs;
    Ref<Object> reread = decodePropertyList(*again);
    ASSERT_TRUE(reread) << "run " << runs;
    ASSERT_EQ(describe(reread), describe(result)) << "run " << runs;
  }
  EXPECT_GT(decoded, 0) << "no mutation decoded: the mutations never reached the decoder's inner paths";
}

TEST_F(PropertyListFuzz, TextThatWouldNotComeBackUnchangedIsRefused) {
  // A key and a value of a binary list patched to hold a byte that is not UTF-8, or a NUL (on
  // which libplist's own key reader would abort).
  const std::string clean = *encodeBinaryPropertyList(NSDictionary::make({{"key:", "#a1b2c3:0.5"_ns}}));
  for (std::size_t at : {clean.find("key:") + 3, clean.find("3:0") + 1}) {
    for (char patch : {char(0xff), char(0x00)}) {
      std::string bytes = clean;
      bytes[at] = patch;
      EXPECT_EQ(decodePropertyList(bytes), nullptr) << "offset " << at << " byte " << int(patch);
    }
  }
  const std::string xml = *test_support::encodeXmlPropertyList(NSDictionary::make({{"key:", "v"_ns}}));
  EXPECT_EQ(decodePropertyList(std::string(xml).replace(xml.find("key:") + 3, 1, 1, '\0')), nullptr);
  EXPECT_FALSE(encodeBinaryPropertyList(NSString::make("bad \xc3(")));
  EXPECT_FALSE(encodeBinaryPropertyList(NSString::make(std::string_view("nul\0inside", 10))));
  EXPECT_FALSE(encodeBinaryPropertyList(NSDictionary::make({{"\xed\xa0\x80", "surrogate key"_ns}})));
  EXPECT_TRUE(encodeBinaryPropertyList(NSString::make("Gr\xc3\xbc\xc3\x9f \xf0\x9f\x8e\xb5")));
}

TEST_F(PropertyListFuzz, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
  for (int i = 0; i < 5000; ++i) xml += "<array>";
  for (int i = 0; i < 5000; ++i) xml += "</array>";
  xml += "</plist>";
  EXPECT_EQ(decodePropertyList(xml), nullptr);
}

}  // namespace
