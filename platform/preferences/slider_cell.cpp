#include "platform/preferences/slider_cell.h"

#include <algorithm>
#include <optional>

#include "platform/foundation/nsobject.h"
#include "platform/preferences/row_values.h"

namespace preferences {

PSSliderTableCell::PSSliderTableCell() = default;
PSSliderTableCell::~PSSliderTableCell() = default;

Ref<uikit::UIControl> PSSliderTableCell::makeControl() {
  slider_ = uikit::UISlider::make();
  reportChanges(slider_);
  valueLabel_ = uikit::UILabel::make();
  contentView()->addSubview(slider_);
  contentView()->addSubview(valueLabel_);
  return slider_;
}

void PSSliderTableCell::showValue(PSSpecifier* row) {
  const float minimum = storedFloatValue(row->property(property::kMin), 0);
  const float maximum = storedFloatValue(row->property(property::kMax), 1);
  // Widen before narrowing, so setting the range never clamps against the previous one.
  slider_->setMinimumValue(std::min(minimum, slider_->minimumValue()));
  slider_->setMaximumValue(std::max(maximum, minimum));
  slider_->setMinimumValue(minimum);
  // Held within the range before it is narrowed to a float: a number past a float's range, or an
  // infinity, has no float of its own but shows at that end of the range.
  const std::optional<double> stored = foundation::storedRangedNumber(readRowValue(row));
  slider_->setValue(stored ? static_cast<float>(std::clamp<double>(*stored, slider_->minimumValue(),
                                                                   slider_->maximumValue()))
                           : minimum);
  valueLabel_->setHidden(!storedBoolValue(row->property(property::kShowValue)));
  showNumber(slider_->value());
}

void PSSliderTableCell::showNumber(float value) {
  valueLabel_->setText(NSString::format("%.2f", value));
}

Ref<Object> PSSliderTableCell::controlValue() {
  const float value = slider_->value();
  showNumber(value);
  return NSNumber::numberWithFloat(value);
}

objc::ClassDefinition PSSliderTableCell::definition() {
  return {kClassName, PSControlTableCell::kClassName, &objc::makeInstance<PSSliderTableCell>, {}, {}};
}

}  // namespace preferences
