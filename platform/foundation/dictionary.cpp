/*
 * Holds entries in a sorted map from string to object reference; copies duplicate the map but
 * share the values. Loading from a file goes through initWithContentsOfFile, which decodes the
 * list and hands it to mutableFrom to take over its entries; dictionaryWithContentsOfFile then
 * copies that result into an immutable dictionary.
 */
#include "platform/foundation/dictionary.h"

#include "platform/foundation/property_list.h"
#include "platform/foundation/string.h"

namespace foundation {

namespace {
std::string quoted(const std::string& key) {
  return "\"" + key + "\"";
}
}  // namespace

Ref<NSDictionary> NSDictionary::make(Storage entries) {
  Ref<NSDictionary> dictionary = objc::alloc<NSDictionary>();
  dictionary->entries_ = std::move(entries);
  return dictionary;
}

Ref<NSDictionary> NSDictionary::dictionaryWithContentsOfFile(const NSString* path) {
  Ref<NSMutableDictionary> read = NSMutableDictionary::initWithContentsOfFile(path);
  return read ? read->copy() : nullptr;
}

// The pointer is borrowed: it carries no reference of its own, so it is good only while something
// else keeps the value.
Object* NSDictionary::objectForKey(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second.get();
}

Object* NSDictionary::objectForKey(const NSString* key) const {
  return key ? objectForKey(key->utf8()) : nullptr;
}

Ref<NSDictionary> NSDictionary::copy() const {
  return NSDictionary::make(entries_);
}
Ref<NSMutableDictionary> NSDictionary::mutableCopy() const {
  return NSMutableDictionary::make(entries_);
}

// A count of 1 means the argument is the last reference, so its map can be moved out with nobody
// left to see it emptied. Callers have to std::move their reference in: passing a copy makes the
// count at least 2 and leads to mutableCopy.
Ref<NSMutableDictionary> NSDictionary::mutableFrom(Ref<NSDictionary> dictionary) {
  if (!dictionary) return nullptr;
  if (dictionary->retainCount() != 1) return dictionary->mutableCopy();
  return NSMutableDictionary::make(std::move(dictionary->entries_));
}

bool NSDictionary::isEqual(const Object* other) const {
  auto* dictionary = dynamic_cast<const NSDictionary*>(other);
  if (!dictionary || dictionary->entries_.size() != entries_.size()) return false;
  // With equal counts, finding each of these keys in the other dictionary leaves no room for an
  // extra key there.
  for (const auto& [key, value] : entries_)
    if (!foundation::isEqual(value.get(), dictionary->objectForKey(key))) return false;
  return true;
}

std::string NSDictionary::describe() const {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : entries_) {
    text += (first ? "" : ", ") + quoted(key) + " = " + foundation::describe(value.get());
    first = false;
  }
  return text + "}";
}

Ref<NSMutableDictionary> NSMutableDictionary::make(Storage entries) {
  Ref<NSMutableDictionary> dictionary = objc::alloc<NSMutableDictionary>();
  dictionary->entries_ = std::move(entries);
  return dictionary;
}

Ref<NSMutableDictionary> NSMutableDictionary::initWithContentsOfFile(const NSString* path) {
  if (!path) return nullptr;
  Ref<NSDictionary> read = objc::ref_dynamic_cast<NSDictionary>(readDevicePropertyListFile(path->utf8()));
  return mutableFrom(std::move(read));
}

void NSMutableDictionary::setObject(Object* object, std::string_view key) {
  if (!object) return;
  // A key already present has its value replaced.
  entries_.insert_or_assign(std::string(key), Ref<Object>(object));
}

void NSMutableDictionary::setObject(Object* object, const NSString* key) {
  if (key) setObject(object, key->utf8());
}

}  // namespace foundation
