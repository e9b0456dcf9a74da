/*
 * Checks the option lists that TKVLUListItems hands out for blur style, saturation and blur
 * strength. Each list comes as two arrays matched by position, so the title at an index names the
 * value at the same index. The tests fetch both arrays, compare their lengths and then look at
 * chosen entries for wording, number and number kind.
 */
#include <gtest/gtest.h>

#include "settings/shell/list_items.h"
#include "settings/shell/messages.h"
#include "tests/support/foundation_runtime_test.h"

using namespace foundation;
using velumo::TKVLUListItems;

namespace {

class ListItemsTest : public test_support::FoundationRuntimeTest {
 protected:
  // Registration must come first: the short titles are asked for through objc_getClass, which
  // finds the class by its name in the runtime.
  ListItemsTest() { runtime.addClass(TKVLUListItems::definition()); }
  static std::string title(NSArray* titles, NSUInteger i) {
    return static_cast<NSString*>(titles->objectAtIndex(i))->utf8();
  }
  static NSNumber* number(NSArray* values, NSUInteger i) {
    return static_cast<NSNumber*>(values->objectAtIndex(i));
  }
};

TEST_F(ListItemsTest, BlurStylesWithAndWithoutTransparent) {
  // Including the transparent entry puts it in front and moves the others down by one: index 0
  // holds 0 instead of 9, and the count goes from 11 to 12.
  for (bool transparent : {false, true}) {
    Ref<NSArray> titles = TKVLUListItems::visualEffectTitlesIncludeTransparent(transparent);
    Ref<NSArray> values = TKVLUListItems::visualEffectValuesIncludeTransparent(transparent);
    ASSERT_EQ(titles->count(), transparent ? 12u : 11u);
    ASSERT_EQ(values->count(), titles->count());
    EXPECT_EQ(title(titles, 0), transparent ? "Transparent" : "Very White Blur");
    EXPECT_EQ(number(values, 0)->intValue(), transparent ? 0 : 9);
  }
  Ref<NSArray> titles = TKVLUListItems::visualEffectTitlesIncludeTransparent(false);
  Ref<NSArray> values = TKVLUListItems::visualEffectValuesIncludeTransparent(false);
  // "More Transparent White (No Blur)" stores the same 16 as "Less White Blur".
  EXPECT_EQ(title(titles, 5), "More Transparent White (No Blur)");
  EXPECT_EQ(number(values, 5)->intValue(), 16);
  // The search goes by value and stops at the first match, so looking up the 16 from index 5 gives
  // index 1. A stored 16 therefore leads back to the earlier title.
  EXPECT_EQ(values->indexOfObject(number(values, 5)), 1u);
  EXPECT_EQ(number(values, 5)->kind(), NSNumber::Kind::Integer);
}

TEST_F(ListItemsTest, SaturationKeepsIntegersAndOddReals) {
  Ref<NSArray> titles = TKVLUListItems::visualEffectSaturationAmountTitles();
  Ref<NSArray> values = TKVLUListItems::visualEffectSaturationAmountValues();
  ASSERT_EQ(titles->count(), 10u);
  ASSERT_EQ(values->count(), 10u);
  EXPECT_EQ(title(titles, 2), "None");
  EXPECT_EQ(number(values, 2)->kind(), NSNumber::Kind::Integer);
  EXPECT_EQ(number(values, 2)->intValue(), 1);
  EXPECT_EQ(title(titles, 1), "Desaturate Light");
  EXPECT_EQ(number(values, 1)->kind(), NSNumber::Kind::Double);
  // Compared exactly: a value that had passed through a float would no longer equal this double.
  EXPECT_EQ(number(values, 1)->doubleValue(), 0.69999);
  EXPECT_EQ(number(values, 5)->doubleValue(), 1.39999);
  EXPECT_EQ(number(values, 9)->kind(), NSNumber::Kind::Integer);
}

TEST_F(ListItemsTest, BlurStrengthsHaveShortTitles) {
  // Sent as a message to the class found by name, not called directly, so this also checks that
  // the definition answers the selector.
  Ref<NSArray> shortTitles = objc::send<Ref<NSArray>>(objc::objc_getClass("TKVLUListItems"),
                                                      velumo::msg::visualEffectBlurStrengthShortTitles);
  ASSERT_EQ(shortTitles->count(), 7u);
  EXPECT_EQ(title(shortTitles, 5), "XX Large");
  EXPECT_EQ(title(TKVLUListItems::visualEffectBlurStrengthTitles(), 6), "Extra Extra Extra Large");
  EXPECT_EQ(number(TKVLUListItems::visualEffectBlurStrengthValues(), 6)->intValue(), 100);
}

}  // namespace
