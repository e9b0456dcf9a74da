#include "platform/preferences/edit_text_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

PSEditableTableCell::PSEditableTableCell() = default;
PSEditableTableCell::~PSEditableTableCell() = default;

void PSEditableTableCell::refreshImpl(PSSpecifier* row) {
  // The first refresh comes from the framework's initialiser, before this cell had a field.
  if (!textField_) {
    textField_ = uikit::UITextField::make();
    textField_->setDelegate(this);
    contentView()->addSubview(textField_);
  }
  objc::sendSuper<void>(objc::classOf<PSEditableTableCell>(), this, "refreshCellContentsWithSpecifier:"_sel,
                        row);
  Ref<PSSpecifier> shown = specifier();
  if (!shown) return;
  textField_->setPlaceholder(displayTextForValue(shown->property(property::kPlaceholder)));
  // Text being typed stays until editing ends.
  if (!textField_->isEditing()) textField_->setText(displayTextForValue(readRowValue(shown)));
}

void PSEditableTableCell::setCellEnabledImpl(bool enabled) {
  objc::sendSuper<void>(objc::classOf<PSEditableTableCell>(), this, "setCellEnabled:"_sel, enabled);
  if (textField_) textField_->setEnabled(enabled);
}

void PSEditableTableCell::textFieldDidEndEditingImpl(Object*) {
  if (!cellEnabled()) return;
  Ref<NSString> text = textField_->text();
  writeRowValue(specifier(), text ? text : ""_ns);
}

bool PSEditableTableCell::textFieldShouldReturnImpl(Object*) {
  textField_->resignFirstResponder();
  return true;
}

objc::ClassDefinition PSEditableTableCell::definition() {
  return {kClassName,
          "PSTableCell",
          &objc::makeInstance<PSEditableTableCell>,
          {
              method<&PSEditableTableCell::refreshImpl>("refreshCellContentsWithSpecifier:"),
              method<&PSEditableTableCell::controlImpl>("control"),
              method<&PSEditableTableCell::setCellEnabledImpl>("setCellEnabled:"),
              method<&PSEditableTableCell::textFieldDidEndEditingImpl>("textFieldDidEndEditing:"),
              method<&PSEditableTableCell::textFieldShouldReturnImpl>("textFieldShouldReturn:"),
          },
          {}};
}

}  // namespace preferences
