// PSSwitchTableCell: a switch row. The switch shows the getter's `boolValue` (nil is off); flipping
// it hands a boolean number to the setter.
#pragma once

#include "platform/preferences/table_cell.h"

namespace preferences {

class PSSwitchTableCell : public PSTableCell {
 public:
  static constexpr const char* kClassName = "PSSwitchTableCell";
  static objc::ClassDefinition definition();

  Ref<uikit::UISwitch> switchControl() const { return switch_; }

  PSSwitchTableCell();
  ~PSSwitchTableCell() override;

 protected:
  void refreshImpl(PSSpecifier* row);
  Ref<uikit::UIControl> controlImpl() const { return switch_; }
  void setCellEnabledImpl(bool enabled);
  // The switch's ValueChanged action.
  void controlChangedImpl(Object* sender);

 private:
  Ref<uikit::UISwitch> switch_;
};

}  // namespace preferences
