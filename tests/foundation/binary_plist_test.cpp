// The store's binary property-list reader and writer beside libplist's, their peers: every list the
// reader reads it must answer exactly as libplist does (kinds of numbers included), every list the
// writer writes libplist must read back as it was, and what the reader does not read is no property
// list.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/foundation/big_endian.h"
#include "platform/foundation/binary_plist_check.h"
#include "platform/foundation/binary_plist_reader.h"
#include "platform/foundation/binary_plist_writer.h"
#include "platform/foundation/foundation.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/storable_text.h"
#include "tests/support/foundation_runtime_test.h"
#include "tests/support/hand_made_plist.h"
#include "tests/support/libplist_peer.h"

using namespace foundation;
using test_support::handMadeEntry;
using test_support::handMadePlist;
using test_support::handMadeSharedLists;
using test_support::handMadeTable;

namespace {

class BinaryPlistTest : public test_support::FoundationRuntimeTest {};

// Same classes, same number kinds, same values, all the way down.
bool sameValue(const Object* a, const Object* b) {
  if (!a || !b) return a == b;
  if (a->isa() != b->isa()) return false;
  if (auto* n = dynamic_cast<const NSNumber*>(a)) {
    auto* m = static_cast<const NSNumber*>(b);
    if (n->kind() != m->kind()) return false;
    if (!n->isReal())
      return n->unsignedLongLongValue() == m->unsignedLongLongValue() &&
             n->isUnsignedAboveSignedRange() == m->isUnsignedAboveSignedRange();
    return n->doubleValue() == m->doubleValue() ||
           (std::isnan(n->doubleValue()) && std::isnan(m->doubleValue()));
  }
  if (auto* array = dynamic_cast<const NSArray*>(a)) {
    auto* other = static_cast<const NSArray*>(b);
    if (array->count() != other->count()) return false;
    for (NSUInteger i = 0; i < array->count(); ++i)
      if (!sameValue(array->objectAtIndex(i), other->objectAtIndex(i))) return false;
    return true;
  }
  if (auto* dictionary = dynamic_cast<const NSDictionary*>(a)) {
    auto* other = static_cast<const NSDictionary*>(b);
    if (dictionary->count() != other->count()) return false;
    for (const auto& [key, value] : dictionary->entries())
      if (!sameValue(value.get(), other->objectForKey(key))) return false;
    return true;
  }
  return isEqual(a, b);
}

Ref<Object> nested(int depth) {
  Ref<Object> value = NSNumber::numberWithBool(true);
  for (int i = 0; i < depth; ++i) value = NSArray::make({value});
  return value;
}

// Lists of every kind a list holds, as libplist writes them.
std::vector<Ref<Object>> commonLists() {
  const Ref<NSString> shared = "#ff8800:0.5"_ns;
  NSDictionary::Storage area;
  for (int i = 0; i < 40; ++i) area.emplace("userRequestsSetting" + std::to_string(i), shared);
  return {
      NSDictionary::make({{"VLUEnableKey", NSNumber::numberWithBool(false)},
                          {"Phone_Defaults", NSDictionary::make(std::move(area))}}),
      NSDictionary::make({{"", ""_ns},
                          {"Gr\xc3\xbc\xc3\x9f", "\xe2\x9c\x93 \xf0\x9f\x98\x80 caf\xc3\xa9"_ns},
                          {"long", NSString::make(std::string(300, 'v'))}}),
      NSArray::make({NSNumber::numberWithInteger(0), NSNumber::numberWithInteger(255),
                     NSNumber::numberWithInteger(65536), NSNumber::numberWithInteger(1LL << 40),
                     NSNumber::numberWithInteger(-1), NSNumber::numberWithInteger(INT64_MIN),
                     NSNumber::numberWithInteger(INT64_MAX), NSNumber::numberWithUnsignedLongLong(1ULL << 63),
                     NSNumber::numberWithUnsignedLongLong(UINT64_MAX), NSNumber::numberWithDouble(0.25),
                     NSNumber::numberWithDouble(0.69999), NSNumber::numberWithFloat(1.5f),
                     NSNumber::numberWithDouble(-1e300), NSNumber::numberWithBool(true)}),
      NSArray::make({}),
      NSDictionary::make({{"empty", NSDictionary::make({})}, {"list", NSArray::make({NSArray::make({})})}}),
      NSArray::make({NSData::dataWithBytes("\x01\x02"), NSData::dataWithBytes(""),
                     NSDate::dateWithTimeIntervalSinceReferenceDate(600000000.25),
                     CFKeyedArchiverUID::uidWithValue(7), CFKeyedArchiverUID::uidWithValue(70000)}),
      nested(kMaxPropertyListDepth),
  };
}

TEST_F(BinaryPlistTest, ReadsWhatLibplistWritesAsLibplistReadsIt) {
  for (const Ref<Object>& list : commonLists()) {
    const std::string bytes = *test_support::encodeWithLibplist(list.get());
    SCOPED_TRACE(describe(list.get()).substr(0, 80));
    const Ref<Object> own = readBinaryPropertyList(bytes);
    ASSERT_TRUE(own) << "not read";
    EXPECT_TRUE(sameValue(own.get(), test_support::decodeWithLibplist(bytes).get()));
    EXPECT_TRUE(isEqual(own.get(), list.get()));
  }
}

Ref<NSArray> manyTexts(int count) {
  std::vector<Ref<Object>> items;
  for (int i = 0; i < count; ++i) items.push_back(NSString::make("text " + std::to_string(i)));
  return NSArray::make(std::move(items));
}

TEST_F(BinaryPlistTest, WritesWhatLibplistReadsBackAsItWas) {
  std::vector<Ref<Object>> lists = commonLists();
  lists.push_back(manyTexts(300));  // two-byte references and offsets
  const Ref<NSString> large = NSString::make(std::string(40000, 'a'));
  lists.push_back(NSArray::make({large, NSString::make(std::string(40000, 'b'))}));  // four-byte offsets
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(i);
    const std::optional<std::string> own = writeBinaryPropertyList(lists[i].get());
    ASSERT_TRUE(own) << "not written";
    // Read back as libplist's own bytes read back, number kinds included.
    const Ref<Object> expected =
        test_support::decodeWithLibplist(*test_support::encodeWithLibplist(lists[i].get()));
    EXPECT_TRUE(sameValue(test_support::decodeWithLibplist(*own).get(), expected.get()));
    EXPECT_TRUE(sameValue(readBinaryPropertyList(*own).get(), expected.get()));
    EXPECT_TRUE(isEqual(expected.get(), lists[i].get()));
  }
}

TEST_F(BinaryPlistTest, WhatTheReaderWouldNotReadBackIsNotWritten) {
  for (const Ref<Object>& bad : {Ref<Object>(NSArray::make({NSString::make(std::string("a\0b", 3))})),
                                 Ref<Object>(NSDictionary::make({{"\xff", NSNumber::numberWithBool(true)}})),
                                 Ref<Object>(NSArray::make({CFKeyedArchiverUID::uidWithValue(1ULL << 32)})),
                                 nested(kMaxPropertyListDepth + 1)}) {
    EXPECT_FALSE(encodeBinaryPropertyList(bad.get()));
  }
}

TEST_F(BinaryPlistTest, DatesComeBackToTheSameNumberHoweverOftenTheyAreWritten) {
  // Before 2001 with a fraction, past 2038, before 1933, and past any calendar.
  for (double seconds : {-3.5, -0.25, 600000000.25, 4e9, -4e9, 1e300}) {
    SCOPED_TRACE(seconds);
    Ref<Object> list =
        NSDictionary::make({{"date", NSDate::dateWithTimeIntervalSinceReferenceDate(seconds)}});
    for (int write = 0; write < 2; ++write) {
      list = decodePropertyList(*encodeBinaryPropertyList(list.get()));
      ASSERT_TRUE(list);
    }
    auto* date = dynamic_cast<NSDate*>(static_cast<NSDictionary*>(list.get())->objectForKey("date"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->timeIntervalSinceReferenceDate(), seconds);
  }
}

TEST_F(BinaryPlistTest, SharedContainersCyclesAndStrayReferences) {
  // One inner array referred to twice: read once, the same value in both places.
  const Ref<Object> shared = readBinaryPropertyList(handMadePlist({"\xA2\x01\x01", "\xA1\x02", "\x09"}));
  ASSERT_TRUE(shared);
  EXPECT_TRUE(sameValue(shared.get(), NSArray::make({NSArray::make({NSNumber::numberWithBool(true)}),
                                                     NSArray::make({NSNumber::numberWithBool(true)})})
                                          .get()));
  // An array inside itself, a reference past the table, a dictionary key that is a number.
  for (const std::string& bytes : {handMadePlist({"\xA1\x00"}), handMadePlist({"\xA1\x05"}),
                                   handMadePlist({std::string("\xD1\x01\x02", 3), "\x10\x01", "\x09"})}) {
    EXPECT_FALSE(readBinaryPropertyList(bytes));
    EXPECT_FALSE(decodePropertyList(bytes));
  }
}

// `levels` arrays, each holding the next, from object `first` on; the last holds object `end`.
void appendChain(std::vector<std::string>& objects, int levels, std::uint8_t end) {
  const auto first = static_cast<std::uint8_t>(objects.size());
  for (int i = 0; i < levels; ++i)
    objects.push_back({'\xA1', static_cast<char>(i + 1 < levels ? first + i + 1 : end)});
}

TEST_F(BinaryPlistTest, NestingPastTheLimitIsRefusedWhereverASharedValueSits) {
  for (int levels : {kMaxPropertyListDepth, kMaxPropertyListDepth + 1}) {
    std::vector<std::string> objects{"\x09"};
    appendChain(objects, levels, 0);
    const std::string bytes = handMadePlist(objects, 1);
    EXPECT_EQ(bool(readBinaryPropertyList(bytes)), levels == kMaxPropertyListDepth);
    EXPECT_EQ(bool(decodePropertyList(bytes)), levels == kMaxPropertyListDepth);
  }
  // Object 1 nests 60 deep; the root holds it directly and again 10 levels down, where it is too deep.
  std::vector<std::string> objects{"\xA2\x01\x3E", "\x09"};
  objects[0][1] = 2;
  appendChain(objects, 60, 1);
  appendChain(objects, 10, 2);
  const std::string bytes = handMadePlist(objects);
  EXPECT_FALSE(readBinaryPropertyList(bytes));
  EXPECT_FALSE(decodePropertyList(bytes));
}

// `levels` arrays, each holding the next twice, down to `leaf`: one object of each in memory.
Ref<Object> sharedLists(int levels, Ref<Object> leaf) {
  Ref<Object> value = std::move(leaf);
  for (int i = 0; i < levels; ++i) value = NSArray::make({value, value});
  return value;
}

TEST_F(BinaryPlistTest, AListHeldInSeveralPlacesIsWrittenOnceAndReadBackShared) {
  const Ref<Object> leaves[] = {NSNumber::numberWithBool(true), NSData::dataWithBytes("\x01"),
                                NSDate::dateWithTimeIntervalSinceReferenceDate(1.5),
                                CFKeyedArchiverUID::uidWithValue(3)};
  for (const Ref<Object>& leaf : leaves) {
    SCOPED_TRACE(describe(leaf.get()));
    // Spelt out at each place it would be 2^16 objects, a megabyte.
    const std::optional<std::string> bytes = encodeBinaryPropertyList(sharedLists(15, leaf).get());
    ASSERT_TRUE(bytes);
    EXPECT_LT(bytes->size(), 300u);
    EXPECT_TRUE(decodePropertyList(*bytes));
    // Shared once more, it adds more than a reader accepts: neither writer writes it.
    EXPECT_FALSE(encodeBinaryPropertyList(sharedLists(16, leaf).get()));
    const Ref<Object> read = decodePropertyList(*encodeBinaryPropertyList(sharedLists(12, leaf).get()));
    ASSERT_TRUE(read);
    const auto* top = static_cast<const NSArray*>(read.get());
    EXPECT_EQ(top->objectAtIndex(0), top->objectAtIndex(1)) << "one object in both places";
    EXPECT_TRUE(sameValue(decodePropertyList(*encodeBinaryPropertyList(sharedLists(3, leaf).get())).get(),
                          sharedLists(3, leaf).get()));
  }
  // The XML form has no references: it is refused past as many values as a read list may hold.
  EXPECT_FALSE(test_support::encodeXmlPropertyList(sharedLists(20, leaves[0]).get()));
  EXPECT_TRUE(test_support::encodeXmlPropertyList(sharedLists(10, leaves[0]).get()));
}

TEST_F(BinaryPlistTest, SixteenByteIntegersReadAsTheSignedValueTheyHold) {
  const auto sixteen = [](std::uint64_t high, std::uint64_t low) {
    std::string object = "\x14";
    for (int i = 56; i >= 0; i -= 8) object += static_cast<char>(high >> i);
    for (int i = 56; i >= 0; i -= 8) object += static_cast<char>(low >> i);
    return object;
  };
  const struct {
    std::string object;
    Ref<NSNumber> expected;
  } cases[] = {
      {sixteen(~0ULL, ~0ULL), NSNumber::numberWithInteger(-1)},
      {sixteen(~0ULL, 1ULL << 63), NSNumber::numberWithInteger(INT64_MIN)},
      {sixteen(0, 5), NSNumber::numberWithInteger(5)},
      {sixteen(0, ~0ULL), NSNumber::numberWithUnsignedLongLong(UINT64_MAX)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.expected.get()));
    const Ref<Object> read = decodePropertyList(handMadeEntry(c.object));
    ASSERT_TRUE(read);
    EXPECT_TRUE(sameValue(static_cast<const NSDictionary*>(read.get())->objectForKey("a"), c.expected.get()));
  }
}

TEST_F(BinaryPlistTest, ListsTheReaderDoesNotReadOrThatStandForTooManyValuesAreNoPropertyList) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"lists shared at every level", handMadeSharedLists(16)},
      {"shared lists of data", handMadeSharedLists(16, "\x41\x01")},
      {"2^64", handMadeEntry(std::string("\x14\x00\x00\x00\x00\x00\x00\x00\x01", 9) + std::string(8, '\0'))},
      {"-2^63-1", handMadeEntry("\x14" + std::string(8, '\xff') + "\x7f" + std::string(7, '\xff'))},
      {"two keys of lone surrogates", handMadePlist({"\xD2\x01\x02\x03\x03", std::string("\x61\xD8\x00", 3),
                                                     std::string("\x61\xDC\x00", 3), "\x09"})},
      {"a value ending in a high surrogate", handMadeEntry(std::string("\x62\x00\x41\xDB\xFF", 5))},
      // {"a": object 2}, which lies in the magic: its letters would read as a string.
      {"an object in the magic", handMadeTable("\xD1\x01\x02\x51"
                                               "a",
                                               std::string("\x08\x0B\x00", 3))},
      {"an object in the offset table", handMadeTable("\xD1\x01\x02\x51"
                                                      "a",
                                                      "\x08\x0B\x0D")},
      {"a table naming more objects than the area holds", handMadeTable("\x09", "\x08\x08")},
      // Forms no writer of the store makes, which other readers may read: no value the store holds.
      {"an empty set", handMadeEntry("\xC0")},
      {"a set", handMadePlist({"\xD1\x01\x02",
                               "\x51"
                               "a",
                               "\xC1\x03", "\x09"})},
      {"a UID of three bytes", handMadeEntry(std::string("\x82\x00\x00\x05", 4))},
      {"a UID of eight bytes", handMadeEntry("\x87" + std::string(7, '\0') + "\x05")},
      {"an integer of thirty-two bytes", handMadeEntry("\x15" + std::string(32, '\0'))},
      {"a real of two bytes", handMadeEntry(std::string("\x21\x3C\x00", 3))},
      {"a null", handMadeEntry(std::string(1, '\0'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(decodePropertyList(c.bytes));
  }
  // Shared one level less, they add some 2^16 values: within the bound.
  EXPECT_TRUE(decodePropertyList(handMadeSharedLists(15)));
  EXPECT_TRUE(decodePropertyList(handMadeSharedLists(15, "\x41\x01")));
}

// An empty string reads as one in either form, ASCII or UTF-16, as a value or a key, as plistlib
// reads it.
TEST_F(BinaryPlistTest, EmptyTextReadsEmptyInEitherForm) {
  const struct {
    const char* what;
    std::string bytes;
    const char* key;
  } cases[] = {
      {"an empty UTF-16 value", handMadeEntry("\x60"), "a"},
      {"an empty ASCII value", handMadeEntry("\x50"), "a"},
      {"an empty UTF-16 key", handMadePlist({"\xD1\x01\x02", "\x60", "\x50"}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Ref<Object> read = decodePropertyList(c.bytes);
    auto* dictionary = dynamic_cast<NSDictionary*>(read.get());
    ASSERT_TRUE(dictionary);
    ASSERT_EQ(dictionary->count(), 1u);
    EXPECT_TRUE(isEqual(dictionary->objectForKey(c.key), ""_ns));
  }
}

// An array of a four-byte count of one-byte references to object `item`.
std::string handMadeArrayOf(std::uint32_t count, char item) {
  std::string bytes = "\xAF\x12";
  appendBigEndian(bytes, count, 4);
  return bytes.append(count, item);
}

// [A, A], A an array of `items` references to one `true`: the second reference to A adds `items`
// values beyond its own.
std::string handMadeArraySharedTwice(std::uint32_t items) {
  return test_support::handMadeLargePlist({"\xA2\x01\x01", handMadeArrayOf(items, '\x02'), "\x09"});
}

Ref<NSArray> repeated(std::size_t count, const Ref<Object>& item) {
  return NSArray::make(std::vector<Ref<Object>>(count, item));
}

TEST_F(BinaryPlistTest, OnlyWhatSharedListsAddIsBoundedNeverTheValuesAListHolds) {
  const auto bound = static_cast<std::uint32_t>(kMaxPropertyListValues);
  // A list shared twice adds exactly the bound, then one more.
  EXPECT_TRUE(decodePropertyList(handMadeArraySharedTwice(bound)));
  EXPECT_FALSE(decodePropertyList(handMadeArraySharedTwice(bound + 1)));
  // The writers write the first and not the second, which a reader would refuse; a shared
  // dictionary adds its keys too.
  const Ref<Object> yes = NSNumber::numberWithBool(true);
  const auto dictionaryOf = [&](std::uint32_t entries) {
    NSDictionary::Storage storage;
    for (std::uint32_t i = 0; i < entries; ++i) storage.emplace("k" + std::to_string(i), yes);
    return Ref<Object>(NSDictionary::make(std::move(storage)));
  };
  const struct {
    Ref<Object> atTheBound, pastIt;
  } shared[] = {{repeated(bound, yes), repeated(bound + 1, yes)},
                {dictionaryOf(bound / 2), dictionaryOf(bound / 2 + 1)}};
  for (const auto& [atTheBound, pastIt] : shared) {
    const Ref<Object> twice = NSArray::make({atTheBound, atTheBound});
    const std::optional<std::string> bytes = encodeBinaryPropertyList(twice);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(isEqual(decodePropertyList(*bytes), twice));
    EXPECT_TRUE(test_support::encodeXmlPropertyList(twice));
    const Ref<Object> pastTwice = NSArray::make({pastIt, pastIt});
    EXPECT_FALSE(encodeBinaryPropertyList(pastTwice));
    EXPECT_FALSE(test_support::encodeXmlPropertyList(pastTwice));
  }
  // However many values a list holds itself, it is read, and written as it is read back: one
  // value held everywhere, distinct values, and XML, which shares nothing.
  std::vector<Ref<Object>> numbers;
  for (int i = 0; i < 250000; ++i) numbers.push_back(NSNumber::numberWithInteger(i));
  std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><array>";
  for (std::uint32_t i = 0; i <= bound; ++i) xml += "<true/>";
  xml += "</array></dict></plist>";
  const Ref<Object> fromXml = decodePropertyList(xml);
  ASSERT_TRUE(fromXml);
  for (const Ref<Object>& list : {Ref<Object>(NSDictionary::make({{"a", repeated(250000, yes)}})),
                                  Ref<Object>(NSArray::make(std::move(numbers))), fromXml}) {
    const std::optional<std::string> bytes = encodeBinaryPropertyList(list);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(isEqual(decodePropertyList(*bytes), list));
  }
}

// An array of `count` references to object 1, `leaf` (its marker and bytes).
std::string handMadeArrayOfOneLeaf(std::uint32_t count, const std::string& leaf) {
  return test_support::handMadeLargePlist({handMadeArrayOf(count, '\x01'), leaf});
}

TEST_F(BinaryPlistTest, TextHeldInManyPlacesMayAddNoMoreBytesThanTheBound) {
  // Each place after the first adds a quarter of the bound: four add it exactly, five more, which a
  // reader refuses and the writer does not write.
  const std::uint64_t quarter = kMaxPropertyListRepeatedBytes / 4;
  const std::string ascii(quarter, 'a');
  std::string accented;  // two bytes a character in UTF-16 as in UTF-8
  for (std::uint64_t i = 0; i < quarter / 2; ++i) accented += "\xc3\xa9";
  const Ref<Object> value = NSString::make(ascii);
  const Ref<Object> entry = NSDictionary::make({{accented, NSNumber::numberWithBool(true)}});
  for (const Ref<Object>& shared : {value, entry}) {
    // An array of distinct dictionaries, all with the one key, or of the one value.
    const auto places = [&](std::size_t count) {
      std::vector<Ref<Object>> items;
      for (std::size_t i = 0; i < count; ++i)
        items.push_back(shared == entry
                            ? Ref<Object>(NSDictionary::make({{accented, NSNumber::numberWithBool(true)}}))
                            : shared);
      return NSArray::make(std::move(items));
    };
    const std::optional<std::string> atTheBound = encodeBinaryPropertyList(places(5));
    ASSERT_TRUE(atTheBound);
    EXPECT_LT(atTheBound->size(), quarter + 200);
    EXPECT_TRUE(isEqual(decodePropertyList(*atTheBound), places(5)));
    // Past the bound the writer holds the text again rather than refer to it once more.
    const std::optional<std::string> pastIt = encodeBinaryPropertyList(places(6));
    ASSERT_TRUE(pastIt);
    EXPECT_GT(pastIt->size(), 2 * quarter);
    EXPECT_TRUE(isEqual(decodePropertyList(*pastIt), places(6)));
  }
  std::string text = "\x5F\x13";  // an ASCII string of an eight-byte length
  appendBigEndian(text, quarter, 8);
  text += ascii;
  EXPECT_TRUE(decodePropertyList(handMadeArrayOfOneLeaf(5, text)));
  EXPECT_FALSE(decodePropertyList(handMadeArrayOfOneLeaf(6, text)));
}

// Where the store reads a list, libplist reads it alike (an empty UTF-16 string as the empty ASCII
// one it stands for).
TEST_F(BinaryPlistTest, MutatedListsThatAreReadReadAsLibplistReadsThem) {
  std::vector<std::string> seeds;
  for (const Ref<Object>& list : commonLists()) {  // as libplist writes them and as the store does
    seeds.push_back(*test_support::encodeWithLibplist(list.get()));
    seeds.push_back(*writeBinaryPropertyList(list.get()));
  }
  std::mt19937 random(16);
  int ownAnswers = 0;
  for (int run = 0; run < 50000; ++run) {
    std::string bytes = seeds[run % seeds.size()];
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
      const std::size_t at = random() % bytes.size();
      if (random() % 2)
        bytes[at] = static_cast<char>(random());
      else
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
    }
    const Ref<Object> own = decodePropertyList(bytes);
    if (!own) continue;
    ++ownAnswers;
    const Ref<Object> general =
        test_support::decodeWithLibplist(test_support::withEmptyUtf16StringsAsAscii(bytes));
    ASSERT_TRUE(sameValue(own.get(), general.get()))
        << "run " << run << "\nown: " << describe(own.get()) << "\nlibplist: " << describe(general.get());
  }
  EXPECT_GT(ownAnswers, 5000);  // the comparison ran on many mutated lists
}

}  // namespace
