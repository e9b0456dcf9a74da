/*
 * Tests the Foundation value types from plain text conversion up to message sends. Numbers,
 * strings and collections are checked first, then attributed text, property lists in both
 * encodings, and file reads confined to a device root. The last part registers a small class of
 * its own and drives it through selectors and key-value reading. Fixtures inherit a runtime from
 * the shared base, while the text conversion test runs without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/foundation/foundation.h"
#include "platform/foundation/text_conversions.h"
#include "tests/support/foundation_runtime_test.h"
#include "tests/support/libplist_peer.h"
#include "tests/support/temp_folder.h"

using namespace foundation;

namespace {

// Adds nothing to its base but a suite name and a common parent for NSObjectTest, which registers
// a further class in the inherited runtime.
class FoundationTest : public test_support::FoundationRuntimeTest {};

// One input and what the three conversions must make of it. The integer is the result after
// clamping to 32 bits.
struct TextCase {
  const char* text;
  bool boolean;
  long long integer;
  double real;
};

TEST(TextConversions, ReadLeadingNumbersAsThePlatformDoes) {
  // The conversions stop at different places. For "1.5e2kg" the integer ends at the dot and gives
  // 1, while the real number takes the exponent and gives 150. For ".5" the integer is 0 and the
  // boolean false, though the real number is 0.5. An exponent without digits, as in "1e", is
  // ignored.
  const TextCase cases[] = {
      {"", false, 0, 0},          {"YES", true, 0, 0},
      {"  t", true, 0, 0},        {"no", false, 0, 0},
      {"-007", true, -7, -7},     {"  +0009x", true, 9, 9},
      {"000", false, 0, 0},       {"12abc", true, 12, 12},
      {"2060", true, 2060, 2060}, {"1.5e2kg", true, 1, 150},
      {".5", false, 0, 0.5},      {"-.", false, 0, 0},
      {"1e", true, 1, 1},         {"99999999999999999999", true, 2147483647, 1e20},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(text::boolValue(c.text), c.boolean);
    // The caller's bounds set the width, so twenty nines give 2147483647 here.
    EXPECT_EQ(text::integerValue(c.text, INT32_MIN, INT32_MAX), c.integer);
    EXPECT_DOUBLE_EQ(text::doubleValue(c.text), c.real);
  }
  EXPECT_EQ(text::integerValue("-99999999999", INT32_MIN, INT32_MAX), INT32_MIN);
  // Real numbers overflow to infinity, unlike integers, which stop at the bound.
  EXPECT_TRUE(std::isinf(text::doubleValue("1e999")));
}

TEST_F(FoundationTest, NumbersKeepTheirKindAndCompareNumerically) {
  EXPECT_EQ(NSNumber::numberWithBool(true)->kind(), NSNumber::Kind::Bool);
  EXPECT_EQ(NSNumber::numberWithInt(2020)->kind(), NSNumber::Kind::Integer);
  EXPECT_EQ(NSNumber::numberWithFloat(0.5f)->kind(), NSNumber::Kind::Float);
  EXPECT_EQ(NSNumber::numberWithDouble(11.0)->kind(), NSNumber::Kind::Double);

  // Equality goes by numeric value and ignores the kind, so an integer, a double and a boolean can
  // all equal 1. There is no tolerance, and a number does not equal its text.
  EXPECT_TRUE(isEqual(NSNumber::numberWithInt(1), NSNumber::numberWithDouble(1.0)));
  EXPECT_TRUE(isEqual(NSNumber::numberWithBool(true), NSNumber::numberWithInt(1)));
  EXPECT_FALSE(isEqual(NSNumber::numberWithDouble(0.69999), NSNumber::numberWithDouble(0.7)));
  EXPECT_FALSE(isEqual(NSNumber::numberWithInt(1), "1"_ns));
  // Values that compare equal must hash alike across kinds, or a hashed lookup could miss them.
  EXPECT_EQ(NSNumber::numberWithInt(16)->hash(), NSNumber::numberWithDouble(16.0)->hash());

  EXPECT_FALSE(boolValue(NSNumber::numberWithDouble(0.0)));
  EXPECT_TRUE(boolValue(NSNumber::numberWithDouble(0.25)));
  // Conversion cuts toward zero: -2.9 becomes -2, not -3.
  EXPECT_EQ(intValue(NSNumber::numberWithDouble(-2.9)), -2);
  // The value is clamped, because a plain C++ cast of an out-of-range double is undefined.
  EXPECT_EQ(NSNumber::numberWithDouble(1e300)->integerValue(), LONG_MAX);
  EXPECT_FALSE(boolValue(nullptr));
}

TEST_F(FoundationTest, UnsignedIntegersPastTheSignedRangeKeepTheirValue) {
  // UINT64_MAX and -1 share the same 64 bits, so a comparison of the stored bits alone would call
  // them equal.
  const Ref<NSNumber> max = NSNumber::numberWithUnsignedLongLong(UINT64_MAX);
  const Ref<NSNumber> minusOne = NSNumber::numberWithInteger(-1);
  EXPECT_EQ(max->describe(), "18446744073709551615");
  // 2^63 is the first value past the signed range, one more than LLONG_MAX.
  EXPECT_EQ(NSNumber::numberWithUnsignedLongLong(1ULL << 63)->describe(), "9223372036854775808");
  EXPECT_FALSE(isEqual(max, minusOne)) << "same 64-bit pattern, other value";
  EXPECT_TRUE(isEqual(max, NSNumber::numberWithUnsignedLongLong(UINT64_MAX)));
  // A double cannot hold this literal exactly. It rounds to 2^64, as UINT64_MAX does when
  // converted, so the two meet as doubles and their hashes must match too.
  EXPECT_TRUE(isEqual(max, NSNumber::numberWithDouble(18446744073709551615.0)));
  EXPECT_EQ(max->hash(), NSNumber::numberWithDouble(18446744073709551615.0)->hash());
  EXPECT_EQ(max->doubleValue(), 18446744073709551615.0);
  EXPECT_EQ(max->longLongValue(), LLONG_MAX) << "saturates rather than turning negative";
  EXPECT_TRUE(max->boolValue());
  EXPECT_EQ(max->unsignedLongLongValue(), UINT64_MAX);
  // Within the signed range an unsigned number is the plain integer.
  EXPECT_FALSE(NSNumber::numberWithUnsignedLongLong(5)->isUnsignedAboveSignedRange());
  EXPECT_TRUE(isEqual(NSNumber::numberWithUnsignedLongLong(5), NSNumber::numberWithInteger(5)));
}

TEST_F(FoundationTest, StringsConvertAndFormat) {
  EXPECT_TRUE(boolValue("1"_ns));
  EXPECT_FLOAT_EQ(floatValue("12abc"_ns), 12.0f);
  // 0.25 and 2.5 are exact in binary and lie halfway between two results. Ties go to the even
  // digit, giving 0.2 and 2.
  EXPECT_EQ(NSString::format("%.01f", 0.25)->utf8(), "0.2");
  EXPECT_EQ(NSString::format("%.f", 2.5)->utf8(), "2");
  EXPECT_EQ(NSString::format("%d %@", 3, "Tabs"_ns)->utf8(), "3 Tabs");
  // Nine billion does not fit in 32 bits, so this fails if the length modifier is ignored.
  EXPECT_EQ(NSString::format("%lld", 9000000000LL)->utf8(), "9000000000");
  EXPECT_EQ(NSString::format("-%@", NSNumber::numberWithInt(4))->utf8(), "-4");
  EXPECT_EQ(NSString::format("%@.", nullptr)->utf8(), "(null).");

  Ref<NSString> text = NSString::make("Wi-Fi Calling");
  EXPECT_TRUE(text->containsString("Wi-Fi"_ns));
  EXPECT_TRUE(text->hasPrefix("Wi"_ns));
  // Index 6 is the first character after "Wi-Fi " with its space.
  EXPECT_EQ(text->substringFromIndex(6)->utf8(), "Calling");
  EXPECT_EQ("#ff0000:0.5"_ns->prefixBefore(':')->utf8(), "#ff0000");
  EXPECT_EQ(NSString::make("h\xC3\xA9\xF0\x9F\x98\x80")->length(), 4u);  // é is one unit, an emoji two
}

TEST_F(FoundationTest, CollectionsOwnTheirObjectsAndCopy) {
  Ref<NSMutableDictionary> dictionary = NSMutableDictionary::make();
  dictionary->setObject(NSNumber::numberWithBool(true), "");
  EXPECT_TRUE(boolValue(dictionary->objectForKey("")));  // the empty key is a key like any other
  // The copy is a snapshot: the key added to the original afterwards leaves its count at 1. It
  // also loses the setter, which mutableCopy gives back.
  Ref<NSDictionary> frozen = dictionary->copy();
  dictionary->setObject("x"_ns, "other");
  EXPECT_EQ(frozen->count(), 1u);
  EXPECT_FALSE(objc::respondsToSelector(frozen, foundation::msg::setObject_forKey));
  EXPECT_TRUE(objc::respondsToSelector(frozen->mutableCopy(), foundation::msg::setObject_forKey));

  Ref<NSNumber> sixteen = NSNumber::numberWithInt(16);
  // Two separate objects hold 16, so searching by value and searching by identity can be told
  // apart. By value, the double 16.0 finds the first match, at index 1.
  Ref<NSArray> values = NSArray::make({NSNumber::numberWithInt(9), sixteen, NSNumber::numberWithInt(16)});
  EXPECT_EQ(values->indexOfObject(NSNumber::numberWithDouble(16.0)), 1u);
  EXPECT_EQ(values->indexOfObjectIdenticalTo(sixteen), 1u);
  // Compares addresses: the message send must return the very object the direct call returns, not
  // an equal one.
  EXPECT_EQ(objc::send<objc::Ref<Object>>(values, foundation::msg::objectAtIndex, NSUInteger{2}).get(),
            values->objectAtIndex(2));
}

// Removing an attribute over part of the text splits the run at both ends and leaves the rest.
TEST_F(FoundationTest, AttributeRemovedOverARangeSplitsItsRun) {
  auto attributes = NSMutableDictionary::make();
  attributes->setObject(NSString::make("bold"), "NSFont");
  attributes->setObject(NSString::make("red"), "NSColor");
  auto text = NSAttributedString::make(NSString::make("9:41 AM"), attributes)->mutableCopy();
  // The range is a location and a length, so {1, 3} covers ":41" in the seven characters of "9:41
  // AM".
  text->removeAttribute(NSString::make("NSFont").get(), {1, 3});
  std::string runs;
  // Runs are written as location+length:attribute count. Character 0 keeps both attributes,
  // characters 1 to 3 keep the colour, and 4 to 6 keep both again.
  text->enumerateAttributesInRange({0, text->length()}, 0, [&](NSDictionary* run, NSRange range, bool*) {
    runs += std::to_string(range.location) + "+" + std::to_string(range.length) + ":" +
            std::to_string(run->count()) + " ";
  });
  EXPECT_EQ(runs, "0+1:2 1+3:1 4+3:2 ");
  EXPECT_TRUE(text->hasAttribute("NSColor"));
  // A range reaching past the end is accepted and covers what text there is.
  text->removeAttribute(NSString::make("NSFont").get(), {0, 100});
  EXPECT_FALSE(text->hasAttribute("NSFont"));
}

TEST_F(FoundationTest, PropertyListsRoundTripWithKindsKept) {
  // The flag and the whole-valued 11.0 are the telling entries, as either could come back as a
  // plain integer.
  NSDictionary::Storage area{{"flag", NSNumber::numberWithBool(true)},
                             {"count", NSNumber::numberWithInt(2020)},
                             {"scale", NSNumber::numberWithDouble(11.0)},
                             {"", "Recently Updated Dot"_ns}};
  Ref<NSDictionary> top = NSDictionary::make({{"Icon_Defaults", NSDictionary::make(area)}});
  for (auto encoded : {encodeBinaryPropertyList(top), test_support::encodeXmlPropertyList(top)}) {
    ASSERT_TRUE(encoded);
    Ref<Object> decoded = decodePropertyList(*encoded);
    // This equality ignores number kinds, so true read back as 1 would still pass. The kind checks
    // below close that gap.
    ASSERT_TRUE(isEqual(decoded, top));
    auto* icons =
        static_cast<NSDictionary*>(static_cast<NSDictionary*>(decoded.get())->objectForKey("Icon_Defaults"));
    EXPECT_EQ(static_cast<NSNumber*>(icons->objectForKey("flag"))->kind(), NSNumber::Kind::Bool);
    EXPECT_EQ(static_cast<NSNumber*>(icons->objectForKey("count"))->kind(), NSNumber::Kind::Integer);
    EXPECT_EQ(static_cast<NSNumber*>(icons->objectForKey("scale"))->kind(), NSNumber::Kind::Double);
  }
  EXPECT_EQ(encodeBinaryPropertyList(nullptr), std::nullopt);
  // Both encodings are kept in named strings because the views in the list point into them.
  const std::string xml = *test_support::encodeXmlPropertyList(top);
  const std::string binary = *encodeBinaryPropertyList(top);
  for (std::string_view junk :
       {std::string_view(""), std::string_view("bplist00"), std::string_view("not a plist"),
        std::string_view(xml).substr(0, xml.size() / 2),
        std::string_view(binary).substr(0, binary.size() - 3)})
    EXPECT_EQ(decodePropertyList(junk), nullptr) << junk;
}

TEST_F(FoundationTest, DeviceFilesAreReadBeneathTheRootWithLinksResolvedAsOnTheDevice) {
  test_support::TempFolder folder{"velumo-paths-test"};
  // The outside folder sits beside the device root, so a path that escapes has a real file to find
  // and the test notices.
  const auto root = folder.path() / "device", outside = folder.path() / "outside";
  std::filesystem::create_directories(root / "var/data");
  std::filesystem::create_directories(outside);
  // Stores a word naming the place inside the file itself, so a successful read also tells which
  // file was reached.
  auto put = [](const std::filesystem::path& file, const char* where) {
    const std::string bytes = *encodeBinaryPropertyList(NSDictionary::make({{"at", NSString::make(where)}}));
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  };
  put(root / "var/data/x.plist", "inside");
  put(outside / "x.plist", "outside");
  std::filesystem::create_directory_symlink("/var", root / "abs");         // from the device's "/"
  std::filesystem::create_directory_symlink("../../..", root / "var/up");  // ".." stops at "/"
  std::filesystem::create_symlink("/var/data/x.plist", root / "var/file-link");
  // The target is an absolute host path. Resolved from the device's root it names a folder that
  // does not exist there.
  std::filesystem::create_directory_symlink(outside, root / "var/out");  // no such folder in the device
  std::filesystem::create_symlink(outside / "x.plist", root / "var/out-link");
  // The second argument is the current folder, so "data/x.plist" means /var/data/x.plist.
  FileSystem fileSystem{root, "/var"};
  CurrentFileSystemScope installed(&fileSystem);
  // In the first case b does not exist, yet the ".." after it cancels it and the file is found.
  // "../../x.plist" climbs from /var to the root and stays there, where no such file lies.
  const struct {
    const char* path;
    bool inside;  // reads the device's file; else nothing at all
  } cases[] = {
      {"/var/data/./b/../x.plist", true},
      {"data/x.plist", true},
      {"/abs/data/x.plist", true},
      {"/var/up/var/data/x.plist", true},
      {"file-link", true},
      {"/var/out/x.plist", false},
      {"out-link", false},
      {"../../x.plist", false},
      {"/var/data/missing.plist", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fileExistsAtPath(c.path), c.inside);
    Ref<NSMutableDictionary> read = NSMutableDictionary::initWithContentsOfFile(NSString::make(c.path));
    // For a path that must not resolve, both sides are null and count as equal. Reading the
    // outside file would give "outside" and fail.
    EXPECT_TRUE(isEqual(read ? read->objectForKey("at") : nullptr, c.inside ? "inside"_ns : nullptr));
  }
}

}  // namespace

namespace {
namespace msg {
// Pairs a selector name with its C++ signature; the colon in "named:" marks one argument. Within
// this namespace plain msg means these, so the library's own messages are written foundation::msg.
inline constexpr objc::Message<"toggle", void()> toggle;
inline constexpr objc::Message<"named:", Ref<Object>(Object*)> named;
}  // namespace msg

// A class of the tests' own with an ivar and methods of each action arity.
class Lamp : public NSObject {
 public:
  static constexpr const char* kClassName = "Lamp";
  void toggle() { on = !on; }
  // Returns the lamp itself, so a test can check that the result survives the trip through
  // performSelector.
  Ref<Object> named(Object* name) {
    label = name;
    return Ref<Object>(this);
  }
  bool on = false;
  Ref<Object> label;
};

class NSObjectTest : public FoundationTest {
 protected:
  // Runs after the base constructor, once the inherited runtime exists. The entry gives the name,
  // superclass, instance maker, methods and ivars; label is listed as "_label", while on is left
  // out.
  NSObjectTest() {
    runtime.addClass({"Lamp",
                      "NSObject",
                      &objc::makeInstance<Lamp>,
                      {objc::method<&Lamp::toggle>(msg::toggle), objc::method<&Lamp::named>(msg::named)},
                      {objc::ivar<&Lamp::label>("_label")}});
  }
};

TEST_F(NSObjectTest, PerformSelectorFitsTheArityAndKeyValueReadingUsesTheIvarTable) {
  Ref<Lamp> lamp = objc::alloc<Lamp>();
  // toggle takes no argument, so the null object passed along must be dropped instead of handed to
  // it.
  objc::send<Ref<Object>>(lamp, foundation::msg::performSelector_withObject, msg::toggle, nullptr);
  EXPECT_TRUE(lamp->on);
  Ref<Object> answer =
      objc::send<Ref<Object>>(lamp, foundation::msg::performSelector_withObject, msg::named, "Desk"_ns);
  EXPECT_EQ(answer.get(), lamp.get());
  // No method called label is registered. The key finds the ivar "_label", with the underscore
  // added.
  EXPECT_TRUE(isEqual(lamp->valueForKey("label"_ns), "Desk"_ns));
  EXPECT_TRUE(objc::send<bool>(lamp, foundation::msg::respondsToSelector, msg::toggle));
  // Registering a selector name does not make any class answer it.
  EXPECT_FALSE(objc::send<bool>(lamp, foundation::msg::respondsToSelector, objc::sel_registerName("dim")));
  EXPECT_TRUE(objc::send<bool>(lamp, foundation::msg::isKindOfClass, objc::objc_getClass("NSObject")));
  EXPECT_FALSE(objc::send<bool>(lamp, foundation::msg::isKindOfClass, objc::objc_getClass("NSString")));
}

using NSObjectDeathTest = NSObjectTest;

TEST_F(NSObjectDeathTest, AnUnknownKeyStopsNamingClassAndKey) {
  Ref<Lamp> lamp = objc::alloc<Lamp>();
  // The statement runs in a child process, and its error output must name the class before the
  // key.
  EXPECT_DEATH(lamp->valueForKey("brightness"_ns), "Lamp.*brightness");
}

}  // namespace
