#include "platform/preferences/slider_cell.h"

#include <algorithm>

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

PSSliderTableCell::PSSliderTableCell() = default;
PSSliderTableCell::~PSSliderTableCell() = default;

void PSSliderTableCell::refreshImpl(PSSpecifier* row) {
  // The first refresh comes from the framework's initialiser, before this cell had a slider.
  if (!slider_) {
    slider_ = uikit::UISlider::make();
    slider_->addTarget(this, "controlChanged:"_sel, uikit::UIControlEventValueChanged);
    valueLabel_ = uikit::UILabel::make();
    contentView()->addSubview(slider_);
    contentView()->addSubview(valueLabel_);
  }
  objc::sendSuper<void>(objc::classOf<PSSliderTableCell>(), this, "refreshCellContentsWithSpecifier:"_sel,
                        row);
  Ref<PSSpecifier> shown = specifier();
  if (!shown) return;
  const float minimum = storedFloatValue(shown->property(property::kMin), 0);
  const float maximum = storedFloatValue(shown->property(property::kMax), 1);
  // Widen before narrowing, so setting the range never clamps against the previous one.
  slider_->setMinimumValue(std::min(minimum, slider_->minimumValue()));
  slider_->setMaximumValue(std::max(maximum, minimum));
  slider_->setMinimumValue(minimum);
  slider_->setValue(storedFloatValue(readRowValue(shown), minimum));
  valueLabel_->setHidden(!storedBoolValue(shown->property(property::kShowValue)));
  showValue(slider_->value());
}

void PSSliderTableCell::showValue(float value) {
  valueLabel_->setText(NSString::format("%.2f", value));
}

void PSSliderTableCell::setCellEnabledImpl(bool enabled) {
  objc::sendSuper<void>(objc::classOf<PSSliderTableCell>(), this, "setCellEnabled:"_sel, enabled);
  if (slider_) slider_->setEnabled(enabled);
}

void PSSliderTableCell::controlChangedImpl(Object*) {
  const float value = slider_->value();
  showValue(value);
  writeRowValue(specifier(), NSNumber::numberWithFloat(value));
}

objc::ClassDefinition PSSliderTableCell::definition() {
  return {kClassName,
          "PSTableCell",
          &objc::makeInstance<PSSliderTableCell>,
          {
              method<&PSSliderTableCell::refreshImpl>("refreshCellContentsWithSpecifier:"),
              method<&PSSliderTableCell::controlImpl>("control"),
              method<&PSSliderTableCell::setCellEnabledImpl>("setCellEnabled:"),
              method<&PSSliderTableCell::controlChangedImpl>("controlChanged:"),
          },
          {}};
}

}  // namespace preferences
