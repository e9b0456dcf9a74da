/*
 * Supplies the hooks of a control cell for a boolean row: one builds the switch, one sets it from
 * the stored value, one boxes its state as a number.
 */
#include "platform/preferences/switch_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

PSSwitchTableCell::PSSwitchTableCell() = default;
PSSwitchTableCell::~PSSwitchTableCell() = default;

Ref<uikit::UIControl> PSSwitchTableCell::makeControl() {
  switch_ = uikit::UISwitch::make();
  reportChanges(switch_);
  setAccessoryView(switch_);
  return switch_;
}

// Needs makeControl to have run, since switch_ is null until then.
void PSSwitchTableCell::showValue(PSSpecifier* row) {
  switch_->setOn(storedBoolValue(readRowValue(row)));
}

Ref<Object> PSSwitchTableCell::controlValue() {
  return NSNumber::numberWithBool(switch_->isOn());
}

objc::ClassDefinition PSSwitchTableCell::definition() {
  return {kClassName, PSControlTableCell::kClassName, &objc::makeInstance<PSSwitchTableCell>, {}, {}};
}

}  // namespace preferences
