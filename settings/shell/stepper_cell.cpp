/*
 * Keeps a stepper, its label and a working dictionary in step with the row. The initializer only
 * builds the views; the first layout fills userDefaults_, and applyRowProperties then sets the
 * range and value from the row and that copy. A press goes the other way: the stepper's value is
 * written to the area, and the dictionary that comes back replaces the copy. Since later layouts
 * set the stepper from the copy again, userDefaults_ must always reflect the last press.
 */
#include "settings/shell/stepper_cell.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/corefoundation/notification_functions.h"
#include "platform/runloop/notification_center.h"
#include "settings/shell/messages.h"
#include "settings/shell/row_properties.h"
#include "store/names.h"
#include "store/read.h"
#include "store/write.h"

namespace velumo {

using foundation::NSInteger;
using foundation::NSMutableDictionary;
using foundation::NSNumber;
using foundation::NSString;
using preferences::PSSpecifier;

namespace {

// The stepper's behaviour switches and range, each applied when the row has it, in this order
// (the range before the value).
struct StepperProperty {
  const char* property;
  // A plain function pointer, which the captureless lambdas below convert to, so the whole table
  // can be constexpr.
  void (*apply)(uikit::UIStepper* stepper, objc::Object* value);
};
constexpr StepperProperty kStepperProperties[] = {
    {property::kContinuous,
     [](uikit::UIStepper* s, objc::Object* v) { s->setContinuous(foundation::boolValue(v)); }},
    {property::kAutorepeat,
     [](uikit::UIStepper* s, objc::Object* v) { s->setAutorepeat(foundation::boolValue(v)); }},
    {property::kWraps, [](uikit::UIStepper* s, objc::Object* v) { s->setWraps(foundation::boolValue(v)); }},
    {property::kMinimumValue,
     [](uikit::UIStepper* s, objc::Object* v) { s->setMinimumValue(foundation::doubleValue(v)); }},
    {property::kMaximumValue,
     [](uikit::UIStepper* s, objc::Object* v) { s->setMaximumValue(foundation::doubleValue(v)); }},
    {property::kStepValue,
     [](uikit::UIStepper* s, objc::Object* v) { s->setStepValue(foundation::doubleValue(v)); }},
};

// An absent or non-text value gives an empty string, so callers always have a string to pass on as
// a key or area name.
std::string textOf(objc::Object* value) {
  auto* text = dynamic_cast<NSString*>(value);
  return text ? text->utf8() : std::string();
}

}  // namespace

TKVelumoStepperCell::TKVelumoStepperCell() = default;
TKVelumoStepperCell::~TKVelumoStepperCell() = default;

// Lays the views out from the frame the base gives the cell and reads nothing from the row; that
// waits for layoutSubviewsImpl.
Ref<objc::Object> TKVelumoStepperCell::initImpl(NSInteger style, NSString* reuseIdentifier,
                                                PSSpecifier* row) {
  Ref<objc::Object> self =
      objc::sendSuper(objc::classOf<TKVelumoStepperCell>(), this,
                      msg::initWithStyle_reuseIdentifier_specifier, style, reuseIdentifier, row);
  if (!self) return nullptr;
  const coregraphics::CGSize size = frame().size;
  // The stepper is s high and 3s wide. In a cell of 320 by 44, s is 28: the stepper starts at x
  // 220 and ends at 304, 16 from the edge, and the label runs from 141 to 213, ending 7 before the
  // stepper.
  const double w = size.width, h = size.height, s = h - 16;
  stepper_ = uikit::UIStepper::make({{w - 3 * s - 16, 8}, {3 * s, s}});
  stepper_->addTarget(this, msg::stepperPressed.sel(), uikit::UIControlEventValueChanged);
  label_ = uikit::UILabel::make({{w - 6 * s - 11, 0}, {2 * (h - 8), h}});
  label_->setNumberOfLines(1);
  label_->setBaselineAdjustment(uikit::UIBaselineAdjustmentAlignBaselines);
  label_->setAdjustsFontSizeToFitWidth(true);
  // A long value may shrink to five sixths of the font size, 18 points to 15 for example, before
  // it is cut off.
  label_->setMinimumScaleFactor(5.0f / 6.0f);
  label_->setAllowsDefaultTighteningForTruncation(true);
  label_->setClipsToBounds(true);
  label_->setBackgroundColor(uikit::UIColor::clearColor());
  label_->setTextColor(uikit::UIColor::blackColor());
  label_->setTextAlignment(uikit::NSTextAlignmentRight);
  addSubview(label_);
  bringSubviewToFront(label_);
  // Both views keep their distance from the right edge when the cell is resized after this.
  stepper_->setAutoresizingMask(uikit::UIViewAutoresizingFlexibleLeftMargin);
  label_->setAutoresizingMask(uikit::UIViewAutoresizingFlexibleLeftMargin);
  addSubview(stepper_);
  bringSubviewToFront(stepper_);
  return self;
}

// The result is a bare pointer that holds no reference, so use it at once and do not keep it past
// a change of the row.
objc::Object* TKVelumoStepperCell::rowProperty(const char* name) {
  Ref<PSSpecifier> row = specifier();
  return row ? row->property(name) : nullptr;
}

bool TKVelumoStepperCell::rowFlag(const char* name) {
  return preferences::storedBoolValue(rowProperty(name));
}

// Needs userDefaults_ to be set, which layoutSubviewsImpl sees to. It runs again on later layouts,
// so it must give the same result each time for an unchanged row and copy.
void TKVelumoStepperCell::applyRowProperties() {
  label_->setTextColor(uikit::UIColor::blackColor());
  for (const StepperProperty& entry : kStepperProperties)
    if (objc::Object* value = rowProperty(entry.property);
        value && objc::respondsToSelector(value, msg::doubleValue.sel()))
      entry.apply(stepper_.get(), value);
  const std::string key = textOf(rowProperty(property::kKey));
  // With a range of 0 to 10, a stored 25 is shown as 10. Only the stepper is changed: the copy and
  // the area keep 25 until a press writes a new value.
  if (const std::optional<double> stored =
          store::readRangedNumber(userDefaults_->objectForKey(std::string_view(key)))) {
    // Held within the range here, as the stepper refuses an infinity rather than holding it.
    stepper_->setValue(std::clamp(*stored, stepper_->minimumValue(), stepper_->maximumValue()));
  } else {
    // The row's default, whole, kept in the working copy only.
    objc::Object* declared = rowProperty(property::kDefault);
    // The fraction is dropped: a default of 2.7 becomes 2. A missing default, or one that cannot
    // give an integer, becomes 0. As the result goes into the copy, the next layout finds it there
    // and takes the branch above.
    const long long whole = declared && objc::respondsToSelector(declared, msg::integerValue.sel())
                                ? foundation::integerValue(declared)
                                : 0;
    userDefaults_->setObject(NSNumber::numberWithInteger(whole), key);
    stepper_->setValue(static_cast<double>(whole));
  }
}

// Prints no decimals: 2.6 appears as "3", while the stepper holds, and a press stores, 2.6.
void TKVelumoStepperCell::showValue() {
  label_->setText(NSString::format("%.f", stepper_->value()));
}

// UIKit calls this many times, so the area is read only while there is no copy. The copy must be
// mutable because applyRowProperties may put the default in it, and the label comes last so that
// it shows the value just applied.
void TKVelumoStepperCell::layoutSubviewsImpl() {
  objc::sendSuper(objc::classOf<TKVelumoStepperCell>(), this, msg::layoutSubviews);
  if (!userDefaults_)
    userDefaults_ = store::readDictionary(textOf(rowProperty(property::kDefaultsKey)))->mutableCopy();
  if (rowProperty(property::kCellClass)) applyRowProperties();
  if (rowFlag(property::kUpdatesLabelValue)) showValue();
}

// The cell is held for the whole call, and the key and the flag are read before the write, so the
// callback does not depend on the row while observers react.
void TKVelumoStepperCell::stepperPressedImpl(objc::Object*) {
  Ref<TKVelumoStepperCell> keep(this);
  Ref<NSString> key = NSString::make(textOf(rowProperty(property::kKey)));
  const bool notifyPage = rowFlag(property::kRequestsNotification);
  store::Written written =
      store::writeValue(textOf(rowProperty(property::kDefaultsKey)), key->utf8(),
                        NSNumber::numberWithDouble(stepper_->value()), [&] {
                          // The first post carries just a name and can reach other processes; the
                          // second stays inside this process and takes the key as its object.
                          corefoundation::notify_post(store::notification::kSettings);
                          if (notifyPage)
                            foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
                                NSString::make(store::notification::kStepperValueChanged), key);
                        });
  // Without this the next layout would find the old number in the copy and move the stepper back.
  userDefaults_ = written.dictionary;
  if (rowFlag(property::kUpdatesLabelValue)) showValue();
}

// Stores a mutable copy, so the caller's dictionary is not altered. Nil, or anything but a
// dictionary, clears the copy, and the next layout reads the area again.
void TKVelumoStepperCell::setUserDefaultsImpl(objc::Object* dictionary) {
  auto* given = dynamic_cast<foundation::NSDictionary*>(dictionary);
  userDefaults_ = given ? given->mutableCopy() : nullptr;
}

// The stepper's action and UIKit's layout call arrive by selector, so both must stay in this list;
// layoutSubviews replaces the base's method, which layoutSubviewsImpl therefore calls itself.
objc::ClassDefinition TKVelumoStepperCell::definition() {
  using C = TKVelumoStepperCell;
  using objc::method;
  return {kClassName,
          preferences::PSTableCell::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::initImpl>(msg::initWithStyle_reuseIdentifier_specifier),
              method<&C::layoutSubviewsImpl>(msg::layoutSubviews),
              method<&C::stepperPressedImpl>(msg::stepperPressed),
              method<&C::stepper>(msg::stepper),
              method<&C::label>(msg::label),
              method<&C::userDefaults>(msg::userDefaults),
              method<&C::setUserDefaultsImpl>(msg::setUserDefaults),
          },
          {}};
}

}  // namespace velumo
