// PSControlTableCell: what every cell whose row a control changes does, written once, as the
// platform's framework has it. The cell makes its control at its first refresh (the framework's
// initialiser refreshes before the subclass could), answers it as `control`, shows the row's value
// in it at every refresh, disables it with the cell, and hands the control's value to the row's
// setter when the control reports a change (`controlChanged:`). A control cell is a subclass that
// says how to make its control, show a value and read one back:
//
//   class PSSwitchTableCell : public PSControlTableCell {
//     Ref<uikit::UIControl> makeControl() override;          // a switch, as the accessory view
//     void showValue(PSSpecifier* row) override;             // on when the value's boolValue is
//     Ref<Object> controlValue() override;                   // a boolean number
//   };
#pragma once

#include "platform/preferences/table_cell.h"

namespace preferences {

class PSControlTableCell : public PSTableCell {
 public:
  static constexpr const char* kClassName = "PSControlTableCell";
  static objc::ClassDefinition definition();

  PSControlTableCell();
  ~PSControlTableCell() override;

 protected:
  // Makes the control and places it in the cell (the base cell itself has none).
  virtual Ref<uikit::UIControl> makeControl() { return nullptr; }
  // Shows `row`'s current value in the control.
  virtual void showValue(PSSpecifier*) {}
  // The control's value as the setter takes it; nil: nothing to store.
  virtual Ref<Object> controlValue() { return nullptr; }

  // Makes the control send `controlChanged:` to the cell when its value changes.
  void reportChanges(uikit::UIControl* control);

  void refreshImpl(PSSpecifier* row);
  Ref<uikit::UIControl> controlImpl() const { return control_; }
  void setCellEnabledImpl(bool enabled);
  void controlChangedImpl(Object* sender);

 private:
  Ref<uikit::UIControl> control_;
};

}  // namespace preferences
