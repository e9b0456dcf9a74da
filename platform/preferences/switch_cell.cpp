#include "platform/preferences/switch_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

PSSwitchTableCell::PSSwitchTableCell() = default;
PSSwitchTableCell::~PSSwitchTableCell() = default;

void PSSwitchTableCell::refreshImpl(PSSpecifier* row) {
  // The first refresh comes from the framework's initialiser, before this cell had a switch.
  if (!switch_) {
    switch_ = uikit::UISwitch::make();
    switch_->addTarget(this, "controlChanged:"_sel, uikit::UIControlEventValueChanged);
    setAccessoryView(switch_);
  }
  objc::sendSuper<void>(objc::classOf<PSSwitchTableCell>(), this, "refreshCellContentsWithSpecifier:"_sel,
                        row);
  switch_->setOn(storedBoolValue(readRowValue(specifier())));
}

void PSSwitchTableCell::setCellEnabledImpl(bool enabled) {
  objc::sendSuper<void>(objc::classOf<PSSwitchTableCell>(), this, "setCellEnabled:"_sel, enabled);
  if (switch_) switch_->setEnabled(enabled);
}

void PSSwitchTableCell::controlChangedImpl(Object*) {
  writeRowValue(specifier(), NSNumber::numberWithBool(switch_->isOn()));
}

objc::ClassDefinition PSSwitchTableCell::definition() {
  return {kClassName,
          "PSTableCell",
          &objc::makeInstance<PSSwitchTableCell>,
          {
              method<&PSSwitchTableCell::refreshImpl>("refreshCellContentsWithSpecifier:"),
              method<&PSSwitchTableCell::controlImpl>("control"),
              method<&PSSwitchTableCell::setCellEnabledImpl>("setCellEnabled:"),
              method<&PSSwitchTableCell::controlChangedImpl>("controlChanged:"),
          },
          {}};
}

}  // namespace preferences
