// PSSpecifier: one row of a settings page. A row has a title, a cell type, a weak target with the
// getter and setter that read and store its value, an optional detail page class (link rows), an
// optional button action, a bag of named properties (`key`, `defaults`, `cellClass`, ...), and
// for list rows the values with their titles.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/foundation.h"
#include "platform/preferences/messages.h"

namespace preferences {

using foundation::BOOL;
using foundation::Class;
using foundation::id;
using foundation::NSArray;
using foundation::NSDictionary;
using foundation::NSInteger;
using foundation::NSMutableArray;
using foundation::NSMutableDictionary;
using foundation::NSNumber;
using foundation::NSString;
using foundation::NSUInteger;
using foundation::Object;
using foundation::Ref;
using foundation::SEL;
using foundation::Weak;
using foundation::operator""_ns;

// Cell types, as numbers: they travel through sends and row lists as plain integers.
inline constexpr long PSGroupCell = 0;
inline constexpr long PSLinkCell = 1;
inline constexpr long PSLinkListCell = 2;
inline constexpr long PSListItemCell = 3;
inline constexpr long PSSliderCell = 5;
inline constexpr long PSSwitchCell = 6;
inline constexpr long PSStaticTextCell = 7;
inline constexpr long PSEditTextCell = 8;
inline constexpr long PSSegmentCell = 9;
inline constexpr long PSButtonCell = 13;

// Property names the framework itself reads.
namespace property {
inline constexpr const char* kKey = "key";
inline constexpr const char* kDefault = "default";
inline constexpr const char* kDefaults = "defaults";
inline constexpr const char* kCellClass = "cellClass";
inline constexpr const char* kFooterText = "footerText";
inline constexpr const char* kIconImage = "iconImage";
inline constexpr const char* kEnabled = "enabled";
inline constexpr const char* kMin = "min";
inline constexpr const char* kMax = "max";
inline constexpr const char* kShowValue = "showValue";
inline constexpr const char* kPlaceholder = "placeholder";
inline constexpr const char* kId = "id";
// The Settings app's own, on an installed entry's row: the bundle it loads when the entry is opened.
inline constexpr const char* kBundlePath = "bundlePath";
}  // namespace property

class PSSpecifier : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "PSSpecifier";
  static objc::ClassDefinition definition();

  // +preferenceSpecifierNamed:target:set:get:detail:cell:edit:
  static Ref<PSSpecifier> preferenceSpecifierNamed(NSString* name, Object* target, SEL setter, SEL getter,
                                                   Class* detail, long cellType, Class* editPane);
  static Ref<PSSpecifier> groupSpecifierWithName(NSString* name);
  static Ref<PSSpecifier> emptyGroupSpecifier();

  Ref<NSString> name() const { return name_; }
  void setName(NSString* name) { name_ = name; }
  // The `id` property when set, else the `key` property, else the name.
  Ref<NSString> identifier() const;
  void setIdentifier(NSString* identifier);

  // Properties: any object under a string key; setting nil removes the entry.
  Ref<Object> propertyForKey(const NSString* key) const;
  void setProperty(Object* value, const NSString* key);
  void removePropertyForKey(const NSString* key);
  Ref<NSMutableDictionary> properties() const { return properties_; }
  Object* property(std::string_view key) const { return properties_->objectForKey(key); }
  void setProperty(Object* value, std::string_view key);
  // The `key` property as text; empty when unset or not a string.
  std::string key() const;

  Ref<Object> target() const { return target_.lock(); }
  void setTarget(Object* target) { target_ = target; }
  SEL setter() const { return setter_; }
  SEL getter() const { return getter_; }
  void setSetter(SEL setter) { setter_ = setter; }
  void setGetter(SEL getter) { getter_ = getter; }
  long cellType() const { return cellType_; }
  void setCellType(long cellType) { cellType_ = cellType; }
  Class* detailControllerClass() const { return detail_; }
  void setDetailControllerClass(Class* detail) { detail_ = detail; }
  Class* editPaneClass() const { return editPane_; }

  // List rows: values with their titles (index-aligned) and optional short titles. The title
  // dictionaries are keyed by the value's text (see titleKeyForValue); where a value stands twice,
  // the first title it was given stays its title.
  void setValuesTitlesShortTitles(NSArray* values, NSArray* titles, NSArray* shortTitles);
  void setValuesTitles(NSArray* values, NSArray* titles) {
    setValuesTitlesShortTitles(values, titles, nullptr);
  }
  Ref<NSArray> values() const { return values_; }
  Ref<NSArray> titles() const { return titles_; }
  Ref<NSDictionary> titleDictionary() const { return titleDictionary_; }
  void setTitleDictionary(NSDictionary* titles) { titleDictionary_ = titles; }
  Ref<NSDictionary> shortTitleDictionary() const { return shortTitleDictionary_; }
  void setShortTitleDictionary(NSDictionary* titles) { shortTitleDictionary_ = titles; }
  // Which option a stored value is: the index of the first of `values` that `isEqual:` it (a number
  // equals a number of the same value, never a string), or NSNotFound. The list row's title, the
  // option page's checkmark and the chosen segment all match a value through this.
  NSUInteger indexOfValue(const Object* value) const;
  // The title of one value: the title dictionary's entry for the option it is, or nil.
  Ref<NSString> titleForValue(const Object* value) const;
  // The short form shown on the list row itself: the short-title entry, else the title.
  Ref<NSString> shortTitleForValue(const Object* value) const;

  // Whether the row may be changed: the `enabled` property's boolean value; absent means yes.
  bool isEnabled() const;

  // The selector a button row sends to its target, with the row as argument.
  SEL action = nullptr;
  SEL buttonAction() const { return action; }
  void setButtonAction(SEL selector) { action = selector; }

  std::string describe() const override;

 private:
  Ref<NSString> name_;
  Weak<Object> target_;
  SEL setter_ = nullptr;
  SEL getter_ = nullptr;
  Class* detail_ = nullptr;  // classes live as long as their process's runtime
  Class* editPane_ = nullptr;
  long cellType_ = PSGroupCell;
  Ref<NSMutableDictionary> properties_ = NSMutableDictionary::make();
  Ref<NSArray> values_;
  Ref<NSArray> titles_;
  Ref<NSDictionary> titleDictionary_;
  Ref<NSDictionary> shortTitleDictionary_;
};

// The text under which a list value keys the title dictionaries: a string as itself, a number as
// its shortest text (1 and 1.0 share "1"), nil as the empty text.
std::string titleKeyForValue(const Object* value);

}  // namespace preferences
