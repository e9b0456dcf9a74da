/*
 * Turns a press on the row's right end into a checked number for the page. The initializer builds
 * the button, the two labels and their constraints; the button sends presentPopup, which opens the
 * entry box and makes this cell its delegate. The box's answer returns through clickedButtonImpl,
 * which tells the boxes apart by tag and hands Enter to enterTypedValue, which either posts the
 * value or shows the error box, and that leads back to presentPopup. The state shared along this
 * path is alert_, from which entryField finds the text being typed, so alert_ has to be set before
 * any helper asks for the field.
 */
#include "settings/shell/slider_cell.h"

#include <cmath>

#include "platform/preferences/table_cell.h"
#include "platform/runloop/notification_center.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/screen.h"
#include "settings/shell/colors.h"
#include "settings/shell/messages.h"
#include "settings/shell/row_properties.h"
#include "store/names.h"

namespace velumo {

using foundation::NSDictionary;
using foundation::NSInteger;
using foundation::NSNumber;
using foundation::NSString;
using preferences::PSSpecifier;
using uikit::UIBarButtonItem;

namespace {

// UIAlertView numbers its Cancel button 0 when it has one, so Enter, the first other button, is 1.
constexpr NSInteger kEnterButtonIndex = 1;

// Nil for a missing row, a missing property or one that is not text, so callers can pass on the
// result without checking its type.
Ref<NSString> stringProperty(PSSpecifier* row, const char* name) {
  return row ? Ref<NSString>(dynamic_cast<NSString*>(row->property(name))) : nullptr;
}

// The selector is checked first because the && then skips the send on a device object that does
// not answer it.
bool isPad() {
  Ref<uikit::UIDevice> device = uikit::UIDevice::currentDevice();
  return objc::respondsToSelector(device, msg::userInterfaceIdiom.sel()) &&
         objc::send(device, msg::userInterfaceIdiom) == uikit::UIUserInterfaceIdiomPad;
}

}  // namespace

TKVelumoSliderCell::TKVelumoSliderCell() = default;
TKVelumoSliderCell::~TKVelumoSliderCell() = default;

// The base must be initialized first: frame(), contentView() and slider() below all belong to it.
// The row's texts are copied into title_ and footer_ here once, so a later change to those
// properties does not reach the labels.
Ref<objc::Object> TKVelumoSliderCell::initImpl(NSInteger, NSString* reuseIdentifier, PSSpecifier* row) {
  // The base is made with the default style, whatever style is asked for.
  Ref<objc::Object> self =
      objc::sendSuper(objc::classOf<TKVelumoSliderCell>(), this, msg::initWithStyle_reuseIdentifier_specifier,
                      NSInteger{uikit::UITableViewCellStyleDefault}, reuseIdentifier, row);
  if (!self) return nullptr;
  title_ = stringProperty(row, property::kLabel);
  footer_ = stringProperty(row, property::kSubtitle);
  const coregraphics::CGSize size = frame().size;

  entryButton_ = uikit::UIButton::buttonWithType(uikit::UIButton::System);
  // A strip 50 points wide against the right edge: a cell 320 wide puts it at x 270. The flexible
  // left margin set next keeps it at that edge when the cell is later resized.
  entryButton_->setFrame({{size.width - 50, 0}, {50, size.height}});
  entryButton_->setAutoresizingMask(uikit::UIViewAutoresizingFlexibleLeftMargin);
  entryButton_->setTitle(NSString::make(""), uikit::UIControlStateNormal);
  entryButton_->addTarget(this, msg::presentPopup.sel(), uikit::UIControlEventTouchUpInside);
  addSubview(entryButton_);

  labelText_ = uikit::UILabel::make({{16, 5}, {250, 20}});
  // Needed on each view placed by constraints; otherwise UIKit derives constraints from the view's
  // frame too, and they conflict with the ones added below.
  labelText_->setTranslatesAutoresizingMaskIntoConstraints(false);
  labelText_->setText(title_);
  labelText_->setTextColor(rowTitleColor());
  labelText_->setBackgroundColor(uikit::UIColor::clearColor());
  labelText_->setFont(uikit::UIFont::preferredFontForTextStyle(NSString::make(uikit::UIFontTextStyleBody)));
  contentView()->addSubview(labelText_);

  Ref<uikit::UISlider> track = slider();
  // The base may have no slider to give. The colours are then skipped, and stackDownTheContentView
  // takes the null pointer and leaves out what depends on it.
  if (track) {
    track->setTranslatesAutoresizingMaskIntoConstraints(false);
    track->setMinimumTrackTintColor(switchTintColor());
    track->setMaximumTrackTintColor(rowTitleColor());
  }

  footerText_ = uikit::UILabel::make();
  footerText_->setTranslatesAutoresizingMaskIntoConstraints(false);
  footerText_->setText(footer_);
  footerText_->setTextColor(uikit::UIColor::lightGrayColor());
  footerText_->setBackgroundColor(uikit::UIColor::clearColor());
  footerText_->setFont(
      uikit::UIFont::preferredFontForTextStyle(NSString::make(uikit::UIFontTextStyleFootnote)));
  contentView()->addSubview(footerText_);
  // Comes last because a constraint may only join views that already share an ancestor: both
  // labels must be in the content view by now.
  stackDownTheContentView(track.get());
  return self;
}

// Works down a table in which each top edge hangs from the bottom of the view above. With no
// slider, the three slider entries and the footer's top entry are skipped, leaving the title's two
// and the footer's left edge.
void TKVelumoSliderCell::stackDownTheContentView(uikit::UISlider* track) {
  using uikit::NSLayoutAttributeBottom, uikit::NSLayoutAttributeLeft, uikit::NSLayoutAttributeRight,
      uikit::NSLayoutAttributeTop;
  Ref<uikit::UIView> content = contentView();
  // Title, slider and footer, one under the other; the slider spans the row.
  const struct {
    uikit::UIView* item;
    uikit::NSLayoutAttribute attribute;
    uikit::UIView* toItem;
    uikit::NSLayoutAttribute toAttribute;
    // Added to the other view's edge, so an inset from the right is negative: in content 320 wide
    // the slider runs from 10 to 310.
    uikit::CGFloat constant;
  } constraints[] = {
      {labelText_.get(), NSLayoutAttributeLeft, content.get(), NSLayoutAttributeLeft, 16},
      {labelText_.get(), NSLayoutAttributeTop, content.get(), NSLayoutAttributeTop, 5},
      {track, NSLayoutAttributeTop, labelText_.get(), NSLayoutAttributeBottom, 0},
      {track, NSLayoutAttributeLeft, content.get(), NSLayoutAttributeLeft, 10},
      {track, NSLayoutAttributeRight, content.get(), NSLayoutAttributeRight, -10},
      {footerText_.get(), NSLayoutAttributeLeft, content.get(), NSLayoutAttributeLeft, 16},
      {footerText_.get(), NSLayoutAttributeTop, track, NSLayoutAttributeBottom, 5},
  };
  for (const auto& c : constraints)
    if (c.item && c.toItem)
      content->addConstraint(uikit::NSLayoutConstraint::make(c.item, c.attribute,
                                                             uikit::NSLayoutRelationEqual, c.toItem,
                                                             c.toAttribute, 1, c.constant)
                                 .get());
}

// Read from the current row at each call, not cached, so the message, the toolbar and the check
// follow whatever row the cell holds at that moment. The 0 is the fallback handed over with the
// property.
float TKVelumoSliderCell::minimum() {
  Ref<PSSpecifier> row = specifier();
  return preferences::storedFloatValue(row ? row->property(property::kMin) : nullptr, 0);
}

float TKVelumoSliderCell::maximum() {
  Ref<PSSpecifier> row = specifier();
  return preferences::storedFloatValue(row ? row->property(property::kMax) : nullptr, 0);
}

// Looks in the entry box last opened. The error box is never put in alert_, so this does not pick
// it up.
Ref<uikit::UITextField> TKVelumoSliderCell::entryField() {
  return alert_ ? alert_->textFieldAtIndex(0) : nullptr;
}

// Makes up for the phone's number pad, which has no minus or point key. A row from -5 to 5 has low
// -5 and range 10 and gets both buttons; 0 to 1 gets only the point; 0 to 100 gets no toolbar, nor
// does any row on an iPad.
Ref<uikit::UIToolbar> TKVelumoSliderCell::keyboardToolbar() {
  const float low = minimum(), range = maximum() - low;
  const bool negative = low < 0, small = range <= 10;
  if (isPad() || !(small || negative)) return nullptr;
  Ref<foundation::NSMutableArray> items = foundation::NSMutableArray::make();
  if (negative)
    items->addObject(UIBarButtonItem::withTitle(NSString::make("Negate"), uikit::UIBarButtonItemStylePlain,
                                                this, msg::typeMinus.sel()));
  if (small)
    items->addObject(UIBarButtonItem::withTitle(NSString::make("Point"), uikit::UIBarButtonItemStylePlain,
                                                this, msg::typePoint.sel()));
  Ref<uikit::UIToolbar> toolbar =
      uikit::UIToolbar::make({{0, 0}, {uikit::UIScreen::mainScreen()->bounds().size.width, 44}});
  toolbar->setItems(items);
  return toolbar;
}

// The order matters: the text input style must be set before the box has a text field to return,
// and alert_ must be set before entryField() looks in it. Each call builds a new box, which
// replaces the one held before.
void TKVelumoSliderCell::presentPopupImpl() {
  Ref<PSSpecifier> row = specifier();
  Ref<NSString> message = NSString::format("Please enter a value between %.01f and %.01f.",
                                           static_cast<double>(minimum()), static_cast<double>(maximum()));
  alert_ = uikit::UIAlertView::make(row ? row->name() : nullptr, message, this, NSString::make("Cancel"),
                                    NSString::make("Enter"));
  alert_->setAlertViewStyle(uikit::UIAlertViewStylePlainTextInput);
  alert_->setTag(kEntryBoxTag);
  alert_->show();
  Ref<uikit::UITextField> field = entryField();
  field->setDelegate(this);
  // The field gives up the keyboard, receives its keyboard type and toolbar, then takes the
  // keyboard again, so that the keyboard comes up with both in place.
  field->resignFirstResponder();
  field->setKeyboardType(uikit::UIKeyboardTypeNumberPad);
  if (Ref<uikit::UIToolbar> toolbar = keyboardToolbar()) field->setInputAccessoryView(toolbar);
  field->becomeFirstResponder();
}

// Toggles the sign and keeps the digits: "12" becomes "-12", and "-12" becomes "12" again. In an
// empty field it leaves a lone "-", which reads as 0 until digits follow.
void TKVelumoSliderCell::typeMinusImpl() {
  Ref<uikit::UITextField> field = entryField();
  if (!field) return;
  Ref<NSString> text = field->text();
  const std::string typed = text ? text->utf8() : std::string();
  field->setText(NSString::make(typed.starts_with('-') ? typed.substr(1) : "-" + typed));
}

// Appends at the end of the text, wherever the cursor stands. A second point does no harm to the
// number, as the reading stops there: "1.5." still gives 1.5.
void TKVelumoSliderCell::typePointImpl() {
  Ref<uikit::UITextField> field = entryField();
  if (!field) return;
  Ref<NSString> text = field->text();
  field->setText(NSString::make((text ? text->utf8() : std::string()) + "."));
}

// Made with one button and its own tag, so clickedButtonImpl need not look at the index. It is
// left out of alert_, which goes on naming the entry box.
void TKVelumoSliderCell::showErrorBox() {
  Ref<uikit::UIAlertView> error =
      uikit::UIAlertView::make(NSString::make("Error"), NSString::make("Ensure you enter a valid value."),
                               this, NSString::make("OK"), nullptr);
  error->setTag(kErrorBoxTag);
  error->show();
}

// Reads, checks, then announces; nothing is posted for a refused value. Both bounds are allowed.
// An empty field counts as 0, so a row from 1 to 10 refuses it and a row from 0 to 10 accepts it.
void TKVelumoSliderCell::enterTypedValue() {
  Ref<uikit::UITextField> field = entryField();
  Ref<NSString> text = field ? field->text() : nullptr;
  // The platform's reading: a leading decimal number, 0 when there is none.
  const float value = text ? text->floatValue() : 0.0f;
  // Compared as 32-bit floats, as the row's bounds are read; a value that is not finite is out of
  // every range.
  if (!std::isfinite(value) || value > maximum() || value < minimum()) {
    showErrorBox();
    return;
  }
  Ref<PSSpecifier> row = specifier();
  NSDictionary::Storage userInfo;
  // A row without a text key still announces its value; the dictionary then lacks this entry, and
  // observers have only the row, sent as the object, to go by.
  if (Ref<NSString> key = stringProperty(row, property::kKey))
    userInfo[store::notification::kSettingsKeyKey] = key;
  userInfo[store::notification::kNewValueKey] = NSNumber::numberWithFloat(value);
  foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
      NSString::make(store::notification::kSliderValueChanged), row, NSDictionary::make(std::move(userInfo)));
}

// The reference held in keep spans the whole call, since observers of the posted value run inside
// it and may let go of the cell. The field is taken from the box that was pressed, and gives up
// the keyboard after Enter and Cancel alike.
void TKVelumoSliderCell::clickedButtonImpl(uikit::UIAlertView* alertView, NSInteger index) {
  if (!alertView) return;
  Ref<TKVelumoSliderCell> keep(this);
  if (alertView->tag() == kEntryBoxTag) {
    if (index == kEnterButtonIndex) enterTypedValue();
    if (Ref<uikit::UITextField> field = alertView->textFieldAtIndex(0)) field->resignFirstResponder();
  } else if (alertView->tag() == kErrorBoxTag) {
    objc::send(this, msg::presentPopup);
  }
}

// Joins selectors to the methods above. The button, the toolbar items and the alert reach the cell
// by selector alone, so an action dropped from this list would still compile but fail when
// pressed.
objc::ClassDefinition TKVelumoSliderCell::definition() {
  using C = TKVelumoSliderCell;
  using objc::method;
  return {kClassName,
          preferences::PSSliderTableCell::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::initImpl>(msg::initWithStyle_reuseIdentifier_specifier),
              method<&C::presentPopupImpl>(msg::presentPopup),
              method<&C::typeMinusImpl>(msg::typeMinus),
              method<&C::typePointImpl>(msg::typePoint),
              method<&C::clickedButtonImpl>(msg::alertView_clickedButtonAtIndex),
              method<&C::labelText>(msg::labelText),
              method<&C::footerText>(msg::footerText),
          },
          {}};
}

}  // namespace velumo
