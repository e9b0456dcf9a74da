/*
 * Builds a settings cell of a class chosen at run time and fills it from its row. makeOf sends the
 * initializer, which runs the superclass's own, stores the row and then refreshes the contents.
 * Storing and refreshing go through sends, so a subclass's override takes part even during
 * initialization. The free functions turn stored objects of unknown type into text, a boolean or a
 * float, with a fixed answer where there is no such reading.
 */
#include "platform/preferences/table_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

Ref<NSString> displayTextForValue(Object* value) {
  if (auto* text = dynamic_cast<NSString*>(value)) return Ref<NSString>(text);
  if (auto* number = dynamic_cast<NSNumber*>(value)) return NSString::make(number->describe());
  return nullptr;
}

bool storedBoolValue(Object* value) {
  return foundation::storedBool(value).value_or(false);
}

float storedFloatValue(Object* value, float fallback) {
  return foundation::storedFloat(value).value_or(fallback);
}

PSTableCell::PSTableCell() = default;
PSTableCell::~PSTableCell() = default;

// Answers nil for a null class or one outside the PSTableCell family, before any instance is
// created.
Ref<PSTableCell> PSTableCell::makeOf(Class* cls, NSInteger style, NSString* reuseIdentifier,
                                     PSSpecifier* row) {
  Class* base = objc::classOf<PSTableCell>();
  if (!cls || !cls->isSubclassOf(base)) return nullptr;
  Ref<Object> made = objc::send<Ref<Object>>(
      cls->createInstance(), msg::initWithStyle_reuseIdentifier_specifier, style, reuseIdentifier, row);
  return objc::ref_dynamic_cast<PSTableCell>(made);
}

Ref<Object> PSTableCell::initWithStyleSpecifierImpl(NSInteger style, NSString* reuseIdentifier,
                                                    PSSpecifier* row) {
  Ref<Object> self = objc::sendSuper<Ref<Object>>(objc::classOf<PSTableCell>(), this,
                                                  msg::initWithStyle_reuseIdentifier, style, reuseIdentifier);
  if (!self) return nullptr;
  // The row is stored first so that an overridden refresh can already read it through specifier().
  setSpecifier(row);
  refreshCellContentsWithSpecifier(row);
  return self;
}

// A null row means showing the row already held again; with neither, the cell is left untouched.
void PSTableCell::refreshImpl(PSSpecifier* row) {
  if (row) specifier_ = row;
  row = specifier_.get();
  if (!row) return;
  textLabel()->setText(row->name());
  if (auto* icon = dynamic_cast<uikit::UIImage*>(row->property(property::kIconImage)))
    imageView()->setImage(icon);
  const long type = row->cellType();
  const bool isLink = type == PSLinkCell || type == PSLinkListCell;
  setAccessoryType(isLink ? uikit::UITableViewCellAccessoryDisclosureIndicator
                          : uikit::UITableViewCellAccessoryNone);
  // Stays nil unless the row is a list row with values or a static text row, so the assignment
  // below also clears text left by an earlier refresh.
  Ref<NSString> detail;
  if (type == PSLinkListCell && row->values())
    detail = row->shortTitleForValue(readRowValue(row));
  else if (type == PSStaticTextCell)
    detail = displayTextForValue(readRowValue(row));
  if (Ref<uikit::UILabel> label = detailTextLabel()) label->setText(detail);
  setCellEnabled(row->isEnabled());
}

void PSTableCell::setCellEnabledImpl(bool enabled) {
  enabled_ = enabled;
  setUserInteractionEnabled(enabled);
}

std::string PSTableCell::describe() const {
  return "<" + isa()->name() + " " + (specifier_ ? specifier_->describe() : std::string("no row")) + ">";
}

// The Impl methods are registered under the selectors that the public wrappers send, which is how
// a subclass's override gets called.
objc::ClassDefinition PSTableCell::definition() {
  return {kClassName,
          "UITableViewCell",
          &objc::makeInstance<PSTableCell>,
          {
              method<&PSTableCell::initWithStyleSpecifierImpl>(msg::initWithStyle_reuseIdentifier_specifier),
              method<&PSTableCell::specifierImpl>(msg::specifier),
              method<&PSTableCell::setSpecifierImpl>(msg::setSpecifier),
              method<&PSTableCell::titleLabelImpl>(msg::titleLabel),
              method<&PSTableCell::refreshImpl>(msg::refreshCellContentsWithSpecifier),
              method<&PSTableCell::controlImpl>(msg::control),
              method<&PSTableCell::cellEnabledImpl>(msg::cellEnabled),
              method<&PSTableCell::setCellEnabledImpl>(msg::setCellEnabled),
          },
          {}};
}

}  // namespace preferences
