// PSSwitchTableCell: a switch row. The switch shows the getter's `boolValue` (nil is off); flipping
// it hands a boolean number to the setter.
#pragma once

#include "platform/preferences/control_cell.h"

namespace preferences {

class PSSwitchTableCell : public PSControlTableCell {
 public:
  static constexpr const char* kClassName = "PSSwitchTableCell";
  static objc::ClassDefinition definition();

  PSSwitchTableCell();
  ~PSSwitchTableCell() override;

 protected:
  Ref<uikit::UIControl> makeControl() override;
  void showValue(PSSpecifier* row) override;
  Ref<Object> controlValue() override;

 private:
  Ref<uikit::UISwitch> switch_;
};

}  // namespace preferences
