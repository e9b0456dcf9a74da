#include "settings/shell/row_value.h"

#include <optional>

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
  // A slider holds any number within its range, however large, an infinity too.
  if (row->cellType() == preferences::PSSliderCell)
    return store::readRangedNumber(stored) ? Ref<objc::Object>(stored) : nullptr;
  if (const std::optional<ValueKind> kind = kindShownBy(*row)) return store::valueOfKind(stored, *kind);
  // Any other row (a static text) shows a number or a text.
  if (Ref<objc::Object> number = store::valueOfKind(stored, ValueKind::Number)) return number;
  return store::valueOfKind(stored, ValueKind::Text);
}

}  // namespace velumo
