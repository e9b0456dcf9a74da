// PSSliderTableCell: a slider row. The slider's range comes from the row's `min` and `max`
// (0 and 1 when absent) and its position from the getter; `showValue` shows the number beside it.
// A drag hands the new position to the setter as a real number.
#pragma once

#include "platform/preferences/control_cell.h"

namespace preferences {

class PSSliderTableCell : public PSControlTableCell {
 public:
  static constexpr const char* kClassName = "PSSliderTableCell";
  static objc::ClassDefinition definition();

  Ref<uikit::UISlider> slider() const { return slider_; }
  // The label showing the value when the row asks for `showValue`; hidden otherwise.
  Ref<uikit::UILabel> valueLabel() const { return valueLabel_; }

  PSSliderTableCell();
  ~PSSliderTableCell() override;

 protected:
  Ref<uikit::UIControl> makeControl() override;
  void showValue(PSSpecifier* row) override;
  Ref<Object> controlValue() override;

 private:
  void showNumber(float value);

  Ref<uikit::UISlider> slider_;
  Ref<uikit::UILabel> valueLabel_;
};

}  // namespace preferences
