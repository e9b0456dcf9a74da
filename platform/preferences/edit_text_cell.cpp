/*
 * Edits a row's value as text and stores it when editing ends, not at each keystroke. The cell
 * acts as the field's delegate instead of calling reportChanges. The return key gives up first
 * responder, and the end of editing then leads through the base class's controlChangedImpl to
 * controlValue and the row's setter.
 */
#include "platform/preferences/edit_text_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

PSEditableTableCell::PSEditableTableCell() = default;
PSEditableTableCell::~PSEditableTableCell() = default;

Ref<uikit::UIControl> PSEditableTableCell::makeControl() {
  textField_ = uikit::UITextField::make();
  textField_->setDelegate(this);
  contentView()->addSubview(textField_);
  return textField_;
}

void PSEditableTableCell::showValue(PSSpecifier* row) {
  // The field is used unchecked because the base class's refresh calls makeControl before
  // showValue.
  textField_->setPlaceholder(displayTextForValue(row->property(property::kPlaceholder)));
  // Text being typed stays until editing ends.
  if (!textField_->isEditing()) textField_->setText(displayTextForValue(readRowValue(row)));
}

Ref<Object> PSEditableTableCell::controlValue() {
  Ref<NSString> text = textField_->text();
  // An empty string, not nil: controlChangedImpl skips nil, so clearing the field would leave the
  // old value stored.
  return text ? text : ""_ns;
}

void PSEditableTableCell::textFieldDidEndEditingImpl(Object*) {
  // If the cell was disabled while text was being typed, ending the edit stores nothing.
  if (cellEnabled()) controlChangedImpl(textField_);
}

bool PSEditableTableCell::textFieldShouldReturnImpl(Object*) {
  // Does not store the text itself; ending the edit triggers textFieldDidEndEditing, which does.
  textField_->resignFirstResponder();
  return true;
}

objc::ClassDefinition PSEditableTableCell::definition() {
  return {kClassName,
          PSControlTableCell::kClassName,
          &objc::makeInstance<PSEditableTableCell>,
          {
              method<&PSEditableTableCell::textFieldDidEndEditingImpl>(msg::textFieldDidEndEditing),
              method<&PSEditableTableCell::textFieldShouldReturnImpl>(msg::textFieldShouldReturn),
          },
          {}};
}

}  // namespace preferences
