#include "settings/shell/row_value.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/foundation/number.h"
#include "store/read.h"

namespace velumo {

namespace {

using objc::Ref;
using store::ValueKind;

// The kind of the row's options: numbers unless they are texts.
ValueKind optionKind(const preferences::PSSpecifier& row) {
  Ref<foundation::NSArray> values = row.values();
  const bool texts = values && values->count() && dynamic_cast<foundation::NSString*>(values->firstObject());
  return texts ? ValueKind::Text : ValueKind::Number;
}

// A slider reads its number as a float and holds it within its range. A number past a float's
// range, an infinity too, is answered as the largest float of its sign, which the slider then holds
// at that end of its range as it holds any number past it.
Ref<objc::Object> sliderValue(objc::Object* stored) {
  const std::optional<double> number = store::readRangedNumber(stored);
  if (!number) return nullptr;
  constexpr float kLargestFloat = std::numeric_limits<float>::max();
  if (std::abs(*number) <= kLargestFloat) return stored;
  return foundation::NSNumber::numberWithFloat(*number > 0 ? kLargestFloat : -kLargestFloat);
}

std::optional<ValueKind> kindShownBy(const preferences::PSSpecifier& row) {
  switch (row.cellType()) {
    case preferences::PSSwitchCell:
      return ValueKind::Boolean;
    case preferences::PSEditTextCell:
      return ValueKind::Text;
    case preferences::PSLinkListCell:
    case preferences::PSSegmentCell:
      return optionKind(row);
    default:
      return std::nullopt;
  }
}

}  // namespace

objc::Ref<objc::Object> valueShownBy(const preferences::PSSpecifier* row, objc::Object* stored) {
  if (!row || !stored) return nullptr;
  if (row->cellType() == preferences::PSSliderCell) return sliderValue(stored);
  if (const std::optional<ValueKind> kind = kindShownBy(*row)) return store::valueOfKind(stored, *kind);
  // Any other row (a static text) shows a number or a text.
  if (Ref<objc::Object> number = store::valueOfKind(stored, ValueKind::Number)) return number;
  return store::valueOfKind(stored, ValueKind::Text);
}

}  // namespace velumo
