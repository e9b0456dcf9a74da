#include "platform/preferences/control_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

PSControlTableCell::PSControlTableCell() = default;
PSControlTableCell::~PSControlTableCell() = default;

void PSControlTableCell::reportChanges(uikit::UIControl* control) {
  control->addTarget(this, "controlChanged:"_sel, uikit::UIControlEventValueChanged);
}

void PSControlTableCell::refreshImpl(PSSpecifier* row) {
  if (!control_) control_ = makeControl();  // the framework's initialiser refreshes first
  objc::sendSuper<void>(objc::classOf<PSControlTableCell>(), this, "refreshCellContentsWithSpecifier:"_sel,
                        row);
  if (Ref<PSSpecifier> shown = specifier()) showValue(shown);
}

void PSControlTableCell::setCellEnabledImpl(bool enabled) {
  objc::sendSuper<void>(objc::classOf<PSControlTableCell>(), this, "setCellEnabled:"_sel, enabled);
  if (control_) control_->setEnabled(enabled);
}

void PSControlTableCell::controlChangedImpl(Object*) {
  if (Ref<Object> value = controlValue()) writeRowValue(specifier(), value);
}

objc::ClassDefinition PSControlTableCell::definition() {
  return {kClassName,
          "PSTableCell",
          &objc::makeInstance<PSControlTableCell>,
          {
              method<&PSControlTableCell::refreshImpl>("refreshCellContentsWithSpecifier:"),
              method<&PSControlTableCell::controlImpl>("control"),
              method<&PSControlTableCell::setCellEnabledImpl>("setCellEnabled:"),
              method<&PSControlTableCell::controlChangedImpl>("controlChanged:"),
          },
          {}};
}

}  // namespace preferences
