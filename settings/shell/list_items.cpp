/*
 * Builds the option arrays for list rows from constant tables. Each public call picks a table and
 * copies one column of it, in table order, into a new array. Titles, short titles and values line
 * up because they come from the same entries, so an option is added, moved or removed as a whole
 * entry.
 */
#include "settings/shell/list_items.h"
#include "settings/shell/messages.h"

#include <span>

#include "settings/shell/page_rows.h"

namespace velumo {

using foundation::NSArray;
using foundation::NSNumber;
using foundation::NSString;
using objc::Ref;

namespace {

// One option of a list. `shortTitle` is null in the tables whose short titles are not asked for.
struct Option {
  const char* title;
  const char* shortTitle;
  PropertyValue value;  // an integer or a real, kept as the lists give it
};

// The blur-style list; "Transparent" leads only when asked for. 16 stands twice on purpose: both
// titles store the same style number.
constexpr Option kBlurStyles[] = {
    {"Transparent", nullptr, integer(0)},
    {"Very White Blur", nullptr, integer(9)},
    {"Less White Blur", nullptr, integer(16)},
    {"Normal", nullptr, integer(12)},
    {"Even Less White Blur", nullptr, integer(17)},
    {"Transparent White (No Blur)", nullptr, integer(15)},
    {"More Transparent White (No Blur)", nullptr, integer(16)},
    {"Transparent Black (No Blur)", nullptr, integer(19)},
    {"Saturated Blur", nullptr, integer(5)},
    {"Saturated Blur Medium", nullptr, integer(13)},
    {"Saturated Blur Strong", nullptr, integer(3)},
    {"Saturated Blur Stronger", nullptr, integer(4)},
};

// Every entry needs a short title, because this table is also read by shortTitles(). The steps are
// uneven: 30 is followed by 60, 90 and 100.
constexpr Option kBlurStrengths[] = {
    {"None", "None", integer(0)},
    {"Small", "Small", integer(10)},
    {"Medium", "Medium", integer(20)},
    {"Large", "Large", integer(30)},
    {"Extra Large", "Extra Large", integer(60)},
    {"Extra Extra Large", "XX Large", integer(90)},
    {"Extra Extra Extra Large", "XXX Large", integer(100)},
};

// Reals except "None" and "Extra Strong", which are stored as integers; 0.69999 and 1.39999 are
// the stored amounts, not 0.7 and 1.4.
constexpr Option kSaturationAmounts[] = {
    {"Desaturate", nullptr, real(0.0)}, {"Desaturate Light", nullptr, real(0.69999)},
    {"None", nullptr, integer(1)},      {"Extra Light", nullptr, real(1.2)},
    {"Light", nullptr, real(1.3)},      {"Medium Light", nullptr, real(1.39999)},
    {"Medium", nullptr, real(1.5)},     {"Medium Strong", nullptr, real(1.6)},
    {"Strong", nullptr, real(1.8)},     {"Extra Strong", nullptr, integer(2)},
};

// Leaving out "Transparent" means skipping the first entry, which gives 11 options instead of 12.
// That entry must therefore stay first in the table.
std::span<const Option> blurStyles(bool includeTransparent) {
  return std::span(kBlurStyles).subspan(includeTransparent ? 0 : 1);
}

Ref<NSArray> titles(std::span<const Option> options) {
  std::vector<Ref<objc::Object>> items;
  for (const Option& option : options) items.push_back(NSString::make(option.title));
  return NSArray::make(std::move(items));
}

// Reads `shortTitle` without a null check, so it may only be given a table that fills that column,
// as kBlurStrengths does.
Ref<NSArray> shortTitles(std::span<const Option> options) {
  std::vector<Ref<objc::Object>> items;
  for (const Option& option : options) items.push_back(NSString::make(option.shortTitle));
  return NSArray::make(std::move(items));
}

// Each value makes its own object, of the kind declared in the table: in the saturation list,
// "None" gives the integer 1 and "Extra Light" the real 1.2.
Ref<NSArray> values(std::span<const Option> options) {
  std::vector<Ref<objc::Object>> items;
  for (const Option& option : options) items.push_back(option.value.make());
  return NSArray::make(std::move(items));
}

}  // namespace

// With the flag set, index 0 is "Transparent" and pairs with value 0; without it, index 0 is "Very
// White Blur" and pairs with 9.
Ref<NSArray> TKVLUListItems::visualEffectTitlesIncludeTransparent(bool includeTransparent) {
  return titles(blurStyles(includeTransparent));
}
Ref<NSArray> TKVLUListItems::visualEffectValuesIncludeTransparent(bool includeTransparent) {
  return values(blurStyles(includeTransparent));
}
Ref<NSArray> TKVLUListItems::visualEffectBlurStrengthTitles() {
  return titles(kBlurStrengths);
}
Ref<NSArray> TKVLUListItems::visualEffectBlurStrengthShortTitles() {
  return shortTitles(kBlurStrengths);
}
Ref<NSArray> TKVLUListItems::visualEffectBlurStrengthValues() {
  return values(kBlurStrengths);
}
// Pairs by index with the saturation titles below: index 2, for instance, is the integer 1 here
// and "None" there.
Ref<NSArray> TKVLUListItems::visualEffectSaturationAmountValues() {
  return values(kSaturationAmounts);
}
Ref<NSArray> TKVLUListItems::visualEffectSaturationAmountTitles() {
  return titles(kSaturationAmounts);
}

// Everything is registered as a class method, so callers send these messages to the class and need
// no instance.
objc::ClassDefinition TKVLUListItems::definition() {
  using objc::classMethod;
  return {kClassName,
          "NSObject",
          nullptr,
          {
              classMethod<&visualEffectTitlesIncludeTransparent>(msg::visualEffectTitlesIncludeTransparent),
              classMethod<&visualEffectValuesIncludeTransparent>(msg::visualEffectValuesIncludeTransparent),
              classMethod<&visualEffectBlurStrengthTitles>(msg::visualEffectBlurStrengthTitles),
              classMethod<&visualEffectBlurStrengthShortTitles>(msg::visualEffectBlurStrengthShortTitles),
              classMethod<&visualEffectBlurStrengthValues>(msg::visualEffectBlurStrengthValues),
              classMethod<&visualEffectSaturationAmountValues>(msg::visualEffectSaturationAmountValues),
              classMethod<&visualEffectSaturationAmountTitles>(msg::visualEffectSaturationAmountTitles),
          },
          {}};
}

}  // namespace velumo
