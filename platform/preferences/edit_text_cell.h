// PSEditableTableCell: an edit-text row. Its text field shows the getter's text and the row's
// `placeholder`; focusing it raises the keyboard, and when editing ends (the page's `endEditing:`,
// or return) the text is handed to the setter.
#pragma once

#include "platform/preferences/control_cell.h"

namespace preferences {

class PSEditableTableCell : public PSControlTableCell {
 public:
  static constexpr const char* kClassName = "PSEditableTableCell";
  static objc::ClassDefinition definition();

  Ref<uikit::UITextField> textField() const { return textField_; }

  PSEditableTableCell();
  ~PSEditableTableCell() override;

 protected:
  Ref<uikit::UIControl> makeControl() override;
  void showValue(PSSpecifier* row) override;
  Ref<Object> controlValue() override;

  // Text-field delegate: the text is stored when editing ends.
  void textFieldDidEndEditingImpl(Object* textField);
  bool textFieldShouldReturnImpl(Object* textField);

 private:
  Ref<uikit::UITextField> textField_;
};

}  // namespace preferences
