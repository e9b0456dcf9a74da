// PSTableCell: the cell of one row. It is made for its row with
// `initWithStyle:reuseIdentifier:specifier:` and shows the row's title, icon and value; link rows
// show a disclosure and, for list rows, the (short) title of the current value. A row whose `enabled`
// property is NO gets a disabled cell that cannot change the value.
//
// A custom cell (a row's `cellClass`) derives from PSTableCell or one of the framework cells,
// registers its own `initWithStyle:reuseIdentifier:specifier:` with the signature
// `Ref<Object> (NSInteger style, NSString*, PSSpecifier*)` and calls the
// framework's through objc::sendSuper.
#pragma once

#include "platform/preferences/specifier.h"
#include "platform/uikit/uikit.h"

namespace preferences {

class PSTableCell : public uikit::UITableViewCell {
 public:
  static constexpr const char* kClassName = "PSTableCell";
  static objc::ClassDefinition definition();

  // `[[cls alloc] initWithStyle:reuseIdentifier:specifier:]` for a PSTableCell class.
  static Ref<PSTableCell> makeOf(Class* cls, NSInteger style, NSString* reuseIdentifier, PSSpecifier* row);

  Ref<PSSpecifier> specifier() { return objc::send<Ref<PSSpecifier>>(this, msg::specifier); }
  void setSpecifier(PSSpecifier* row) { objc::send<void>(this, msg::setSpecifier, row); }
  // The row's title label (the cell's text label).
  Ref<uikit::UILabel> titleLabel() { return objc::send<Ref<uikit::UILabel>>(this, msg::titleLabel); }
  // Shows the row anew: title, icon, value and enabled state.
  void refreshCellContentsWithSpecifier(PSSpecifier* row) {
    objc::send<void>(this, msg::refreshCellContentsWithSpecifier, row);
  }
  // The control that changes the value (switch, slider, text field), or nil.
  Ref<uikit::UIControl> control() { return objc::send<Ref<uikit::UIControl>>(this, msg::control); }
  bool cellEnabled() { return objc::send<bool>(this, msg::cellEnabled); }
  void setCellEnabled(bool enabled) { objc::send<void>(this, msg::setCellEnabled, enabled); }

  PSTableCell();
  ~PSTableCell() override;
  std::string describe() const override;

 protected:
  Ref<Object> initWithStyleSpecifierImpl(NSInteger style, NSString* reuseIdentifier, PSSpecifier* row);
  Ref<PSSpecifier> specifierImpl() const { return specifier_; }
  void setSpecifierImpl(PSSpecifier* row) { specifier_ = row; }
  Ref<uikit::UILabel> titleLabelImpl() { return textLabel(); }
  void refreshImpl(PSSpecifier* row);
  Ref<uikit::UIControl> controlImpl() const { return nullptr; }
  bool cellEnabledImpl() const { return enabled_; }
  void setCellEnabledImpl(bool enabled);

 private:
  Ref<PSSpecifier> specifier_;
  bool enabled_ = true;
};

// The text a cell shows for a value: a string as itself, a number as its shortest text, else
// nothing.
Ref<NSString> displayTextForValue(Object* value);
// `boolValue` of a stored value, answering NO for nil and for objects that have no boolean reading
// (a value in the store may be of any type).
bool storedBoolValue(Object* value);
// `floatValue` of a stored value, with `fallback` for nil and for objects without a number reading.
float storedFloatValue(Object* value, float fallback);

}  // namespace preferences
