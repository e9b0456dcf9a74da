/*
 * Keeps a row's stored value and its control in step. Refreshing carries the value from the row to
 * the control, and a change carries it back through controlChangedImpl. The virtual hooks supply
 * the parts that depend on the kind of control, while this class fixes the order in which they
 * run.
 */
#include "platform/preferences/control_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

PSControlTableCell::PSControlTableCell() = default;
PSControlTableCell::~PSControlTableCell() = default;

void PSControlTableCell::reportChanges(uikit::UIControl* control) {
  control->addTarget(this, msg::controlChanged, uikit::UIControlEventValueChanged);
}

void PSControlTableCell::refreshImpl(PSSpecifier* row) {
  if (!control_) control_ = makeControl();  // the framework's initialiser refreshes first
  // Runs before specifier() is read below, so the value shown belongs to the row the cell holds
  // after the superclass has refreshed.
  objc::sendSuper<void>(objc::classOf<PSControlTableCell>(), this, msg::refreshCellContentsWithSpecifier,
                        row);
  if (Ref<PSSpecifier> shown = specifier()) showValue(shown);
}

void PSControlTableCell::setCellEnabledImpl(bool enabled) {
  objc::sendSuper<void>(objc::classOf<PSControlTableCell>(), this, msg::setCellEnabled, enabled);
  // There is no control before the first refresh, or when makeControl returns nil.
  if (control_) control_->setEnabled(enabled);
}

// Ignores the sender, so a subclass can also call it directly when its control reports changes in
// another way.
void PSControlTableCell::controlChangedImpl(Object*) {
  if (Ref<Object> value = controlValue()) writeRowValue(specifier(), value);
}

objc::ClassDefinition PSControlTableCell::definition() {
  return {kClassName,
          "PSTableCell",
          &objc::makeInstance<PSControlTableCell>,
          {
              method<&PSControlTableCell::refreshImpl>(msg::refreshCellContentsWithSpecifier),
              method<&PSControlTableCell::controlImpl>(msg::control),
              method<&PSControlTableCell::setCellEnabledImpl>(msg::setCellEnabled),
              method<&PSControlTableCell::controlChangedImpl>(msg::controlChanged),
          },
          {}};
}

}  // namespace preferences
