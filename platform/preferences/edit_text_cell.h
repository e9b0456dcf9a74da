// PSEditableTableCell: an edit-text row. Its text field shows the getter's text and the row's
// `placeholder`; focusing it raises the keyboard, and when editing ends (the page's `endEditing:`,
// or return) the text is handed to the setter.
#pragma once

#include "platform/preferences/table_cell.h"

namespace preferences {

class PSEditableTableCell : public PSTableCell {
 public:
  static constexpr const char* kClassName = "PSEditableTableCell";
  static objc::ClassDefinition definition();

  Ref<uikit::UITextField> textField() const { return textField_; }

  PSEditableTableCell();
  ~PSEditableTableCell() override;

 protected:
  void refreshImpl(PSSpecifier* row);
  Ref<uikit::UIControl> controlImpl() const { return textField_; }
  void setCellEnabledImpl(bool enabled);
  // Text-field delegate.
  void textFieldDidEndEditingImpl(Object* textField);
  bool textFieldShouldReturnImpl(Object* textField);

 private:
  Ref<uikit::UITextField> textField_;
};

}  // namespace preferences
