/*
 * Holds what describes one row: its name, target, selectors, classes, properties and list of
 * values. Rows are made by preferenceSpecifierNamed, which the two group factories also use. The
 * identifier, key and enabled state are read from the properties on each call, so a changed
 * property takes effect at once. Titles are found in two steps, first the value's index and then
 * the title stored under that value's text. definition makes the methods reachable by selector.
 */
#include "platform/preferences/specifier.h"

#include <algorithm>

namespace preferences {

using objc::classMethod;
using objc::method;

namespace {

// Nil when either array is missing, which optionTitle reads as having no titles. Extra entries on
// the longer side are ignored: three values and two titles give two entries.
Ref<NSDictionary> dictionaryForValues(const NSArray* values, const NSArray* titles) {
  if (!values || !titles) return nullptr;
  NSDictionary::Storage entries;
  const NSUInteger count = std::min(values->count(), titles->count());
  for (NSUInteger i = 0; i < count; ++i)
    entries.emplace(titleKeyForValue(values->objectAtIndex(i)), Ref<Object>(titles->objectAtIndex(i)));
  return NSDictionary::make(std::move(entries));
}

}  // namespace

// Building a title dictionary and looking a title up must both use this key, or titles would not
// be found. Values with the same description share a key.
std::string titleKeyForValue(const Object* value) {
  return value ? foundation::describe(value) : std::string();
}

Ref<PSSpecifier> PSSpecifier::preferenceSpecifierNamed(NSString* name, Object* target, SEL setter, SEL getter,
                                                       Class* detail, long cellType, Class* editPane) {
  // The arguments are stored unchecked and may be nil, as they are for groups.
  Ref<PSSpecifier> row = objc::alloc<PSSpecifier>();
  row->name_ = name;
  row->target_ = target;
  row->setter_ = setter;
  row->getter_ = getter;
  row->detail_ = detail;
  row->cellType_ = cellType;
  row->editPane_ = editPane;
  return row;
}

// With no target, getter or setter, a group reads as nil and ignores writes.
Ref<PSSpecifier> PSSpecifier::groupSpecifierWithName(NSString* name) {
  return preferenceSpecifierNamed(name, nullptr, nullptr, nullptr, nullptr, PSGroupCell, nullptr);
}

Ref<PSSpecifier> PSSpecifier::emptyGroupSpecifier() {
  return groupSpecifierWithName(nullptr);
}

Ref<NSString> PSSpecifier::identifier() const {
  // The id wins over the key, and an entry that is not a string is passed over. A row with only a
  // key answers that key, and one with neither answers its name.
  for (const char* name : {property::kId, property::kKey})
    if (auto* text = dynamic_cast<NSString*>(property(name))) return Ref<NSString>(text);
  return name_;
}

// Passing nil removes the id, so the identifier falls back to the key or the name.
void PSSpecifier::setIdentifier(NSString* identifier) {
  setProperty(identifier, property::kId);
}

Ref<Object> PSSpecifier::propertyForKey(const NSString* key) const {
  return Ref<Object>(properties_->objectForKey(key));
}

void PSSpecifier::setProperty(Object* value, const NSString* key) {
  // A nil key is ignored; otherwise this behaves as the overload below.
  if (key) setProperty(value, key->utf8());
}

void PSSpecifier::setProperty(Object* value, std::string_view key) {
  // A nil value removes the entry instead of storing it, so clearing a property and never setting
  // it look the same.
  if (value)
    properties_->setObject(value, key);
  else
    properties_->removeObjectForKey(key);
}

void PSSpecifier::removePropertyForKey(const NSString* key) {
  if (key) properties_->removeObjectForKey(key->utf8());
}

// A key that is not a string reads as empty, which the functions that read and store domain values
// treat as no key.
std::string PSSpecifier::key() const {
  auto* text = dynamic_cast<NSString*>(property(property::kKey));
  return text ? text->utf8() : std::string();
}

// Replaces all four members together, so titles from an earlier set of values cannot linger.
// Passing nil titles clears the matching dictionary.
void PSSpecifier::setValuesTitlesShortTitles(NSArray* values, NSArray* titles, NSArray* shortTitles) {
  values_ = values;
  titles_ = titles;
  titleDictionary_ = dictionaryForValues(values, titles);
  shortTitleDictionary_ = dictionaryForValues(values, shortTitles);
}

// NSNotFound covers a row without values and a nil value as well as a value that is not in the
// list, so callers need only one test.
NSUInteger PSSpecifier::indexOfValue(const Object* value) const {
  return values_ && value ? values_->indexOfObject(value) : foundation::NSNotFound;
}

namespace {
// The entry of a title dictionary for the option `value` is, or nil.
Ref<NSString> optionTitle(const PSSpecifier& row, const NSDictionary* titles, const Object* value) {
  // The index is looked up first so that the key comes from the row's own value object. A value
  // that is equal but described differently still finds its title.
  const NSUInteger index = row.indexOfValue(value);
  // This test must come before objectAtIndex below, which would otherwise be given NSNotFound as
  // an index. It also covers a row without values.
  if (!titles || index == foundation::NSNotFound) return nullptr;
  return Ref<NSString>(
      dynamic_cast<NSString*>(titles->objectForKey(titleKeyForValue(row.values()->objectAtIndex(index)))));
}
}  // namespace

Ref<NSString> PSSpecifier::titleForValue(const Object* value) const {
  return optionTitle(*this, titleDictionary_.get(), value);
}

Ref<NSString> PSSpecifier::shortTitleForValue(const Object* value) const {
  // The fallback works per value: when only the first of two values has a short title, the second
  // answers its full title.
  if (Ref<NSString> title = optionTitle(*this, shortTitleDictionary_.get(), value)) return title;
  return titleForValue(value);
}

bool PSSpecifier::isEnabled() const {
  // A value that is no boolean (a row list can hold anything) leaves the row enabled.
  return foundation::storedBool(property(property::kEnabled)).value_or(true);
}

std::string PSSpecifier::describe() const {
  // A row named "Volume" of cell type 5 with the key "vol" reads `<PSSpecifier "Volume" cell 5 key
  // vol>`; without a key the last part is left out.
  return "<PSSpecifier \"" + (name_ ? name_->utf8() : std::string()) + "\" cell " +
         std::to_string(cellType_) + (key().empty() ? "" : " key " + key()) + ">";
}

// The casts on propertyForKey and setProperty pick the overloads that take an NSString key, the
// form in which a sent message passes it. The string_view overload of setProperty is for C++
// callers only.
objc::ClassDefinition PSSpecifier::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<PSSpecifier>,
          {
              classMethod<&PSSpecifier::preferenceSpecifierNamed>(
                  msg::preferenceSpecifierNamed_target_set_get_detail_cell_edit),
              classMethod<&PSSpecifier::groupSpecifierWithName>(msg::groupSpecifierWithName),
              classMethod<&PSSpecifier::emptyGroupSpecifier>(msg::emptyGroupSpecifier),
              method<&PSSpecifier::name>(msg::name),
              method<&PSSpecifier::setName>(msg::setName),
              method<&PSSpecifier::identifier>(msg::identifier),
              method<&PSSpecifier::setIdentifier>(msg::setIdentifier),
              method<static_cast<Ref<Object> (PSSpecifier::*)(const NSString*) const>(
                  &PSSpecifier::propertyForKey)>(msg::propertyForKey),
              method<static_cast<void (PSSpecifier::*)(Object*, const NSString*)>(&PSSpecifier::setProperty)>(
                  msg::setProperty_forKey),
              method<&PSSpecifier::removePropertyForKey>(msg::removePropertyForKey),
              method<&PSSpecifier::properties>(msg::properties),
              method<&PSSpecifier::target>(msg::target),
              method<&PSSpecifier::setTarget>(msg::setTarget),
              method<&PSSpecifier::cellType>(msg::cellType),
              method<&PSSpecifier::setCellType>(msg::setCellType),
              method<&PSSpecifier::detailControllerClass>(msg::detailControllerClass),
              method<&PSSpecifier::setDetailControllerClass>(msg::setDetailControllerClass),
              method<&PSSpecifier::editPaneClass>(msg::editPaneClass),
              method<&PSSpecifier::setValuesTitlesShortTitles>(msg::setValues_titles_shortTitles),
              method<&PSSpecifier::setValuesTitles>(msg::setValues_titles),
              method<&PSSpecifier::values>(msg::values),
              method<&PSSpecifier::titleDictionary>(msg::titleDictionary),
              method<&PSSpecifier::setTitleDictionary>(msg::setTitleDictionary),
              method<&PSSpecifier::shortTitleDictionary>(msg::shortTitleDictionary),
              method<&PSSpecifier::setShortTitleDictionary>(msg::setShortTitleDictionary),
              method<&PSSpecifier::buttonAction>(msg::buttonAction),
              method<&PSSpecifier::setButtonAction>(msg::setButtonAction),
          },
          {}};
}

}  // namespace preferences
