#include "settings/shell/list_items.h"

#include <span>
#include <variant>

namespace velumo {

using foundation::NSArray;
using foundation::NSNumber;
using foundation::NSString;
using objc::Ref;

namespace {

// A stored value: integer or real, kept as the lists give it.
using Value = std::variant<int, double>;

struct Option {
  const char* title;
  const char* shortTitle;
  Value value;
};

// The blur-style list; "Transparent" leads only when asked for. 16 stands twice on purpose: both
// titles store the same style number.
constexpr Option kBlurStyles[] = {
    {"Transparent", nullptr, 0},
    {"Very White Blur", nullptr, 9},
    {"Less White Blur", nullptr, 16},
    {"Normal", nullptr, 12},
    {"Even Less White Blur", nullptr, 17},
    {"Transparent White (No Blur)", nullptr, 15},
    {"More Transparent White (No Blur)", nullptr, 16},
    {"Transparent Black (No Blur)", nullptr, 19},
    {"Saturated Blur", nullptr, 5},
    {"Saturated Blur Medium", nullptr, 13},
    {"Saturated Blur Strong", nullptr, 3},
    {"Saturated Blur Stronger", nullptr, 4},
};

constexpr Option kBlurStrengths[] = {
    {"None", "None", 0},
    {"Small", "Small", 10},
    {"Medium", "Medium", 20},
    {"Large", "Large", 30},
    {"Extra Large", "Extra Large", 60},
    {"Extra Extra Large", "XX Large", 90},
    {"Extra Extra Extra Large", "XXX Large", 100},
};

// Reals except "None" and "Extra Strong", which are stored as integers; 0.69999 and 1.39999 are
// the stored amounts, not 0.7 and 1.4.
constexpr Option kSaturationAmounts[] = {
    {"Desaturate", nullptr, 0.0}, {"Desaturate Light", nullptr, 0.69999},
    {"None", nullptr, 1},         {"Extra Light", nullptr, 1.2},
    {"Light", nullptr, 1.3},      {"Medium Light", nullptr, 1.39999},
    {"Medium", nullptr, 1.5},     {"Medium Strong", nullptr, 1.6},
    {"Strong", nullptr, 1.8},     {"Extra Strong", nullptr, 2},
};

std::span<const Option> blurStyles(bool includeTransparent) {
  return std::span(kBlurStyles).subspan(includeTransparent ? 0 : 1);
}

Ref<NSArray> titles(std::span<const Option> options) {
  std::vector<Ref<objc::Object>> items;
  for (const Option& option : options) items.push_back(NSString::make(option.title));
  return NSArray::make(std::move(items));
}

Ref<NSArray> shortTitles(std::span<const Option> options) {
  std::vector<Ref<objc::Object>> items;
  for (const Option& option : options) items.push_back(NSString::make(option.shortTitle));
  return NSArray::make(std::move(items));
}

Ref<NSArray> values(std::span<const Option> options) {
  std::vector<Ref<objc::Object>> items;
  for (const Option& option : options) {
    if (auto* integer = std::get_if<int>(&option.value))
      items.push_back(NSNumber::numberWithInt(*integer));
    else
      items.push_back(NSNumber::numberWithDouble(std::get<double>(option.value)));
  }
  return NSArray::make(std::move(items));
}

}  // namespace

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
Ref<NSArray> TKVLUListItems::visualEffectSaturationAmountValues() {
  return values(kSaturationAmounts);
}
Ref<NSArray> TKVLUListItems::visualEffectSaturationAmountTitles() {
  return titles(kSaturationAmounts);
}

objc::ClassDefinition TKVLUListItems::definition() {
  using objc::classMethod;
  return {kClassName,
          "NSObject",
          nullptr,
          {
              classMethod<&visualEffectTitlesIncludeTransparent>("visualEffectTitlesIncludeTransparent:"),
              classMethod<&visualEffectValuesIncludeTransparent>("visualEffectValuesIncludeTransparent:"),
              classMethod<&visualEffectBlurStrengthTitles>("visualEffectBlurStrengthTitles"),
              classMethod<&visualEffectBlurStrengthShortTitles>("visualEffectBlurStrengthShortTitles"),
              classMethod<&visualEffectBlurStrengthValues>("visualEffectBlurStrengthValues"),
              classMethod<&visualEffectSaturationAmountValues>("visualEffectSaturationAmountValues"),
              classMethod<&visualEffectSaturationAmountTitles>("visualEffectSaturationAmountTitles"),
          },
          {}};
}

}  // namespace velumo
