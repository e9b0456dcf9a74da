/*
 * Turns whatever the preference store holds into a typed value or an answer of "absent". Area
 * reads go through CFPreferencesCopyAppValue, while flag loads walk a dictionary the caller passes
 * in, from area to key, and then through readBoolean(). No state is kept here between calls.
 */
#include "store/read.h"

#include "platform/corefoundation/preferences.h"
#include "platform/foundation/nsobject.h"
#include "platform/foundation/string.h"
#include "store/names.h"

namespace store {

Ref<NSDictionary> readDictionary(std::string_view name) {
  // The cast makes null of a missing value and of one of another class alike, so callers get an
  // empty dictionary in both cases.
  auto dictionary =
      objc::ref_dynamic_cast<NSDictionary>(corefoundation::CFPreferencesCopyAppValue(name, kDomain));
  return dictionary ? dictionary : NSDictionary::make();
}

bool hasDictionary(std::string_view name) {
  return objc::ref_dynamic_cast<NSDictionary>(corefoundation::CFPreferencesCopyAppValue(name, kDomain)) !=
         nullptr;
}

std::optional<bool> readBoolean(Object* value) {
  return foundation::storedBool(value);
}
std::optional<double> readNumber(Object* value) {
  return foundation::storedNumber(value);
}
std::optional<double> readRangedNumber(Object* value) {
  return foundation::storedRangedNumber(value);
}
std::optional<int> readInteger(Object* value) {
  return foundation::storedInt(value);
}
Ref<foundation::NSString> readText(Object* value) {
  return foundation::storedText(value);
}

Ref<Object> valueOfKind(Object* value, ValueKind kind) {
  // Stays false for a kind outside the three cases, which then gives nil.
  bool fits = false;
  switch (kind) {
    case ValueKind::Boolean:
      fits = readBoolean(value).has_value();
      break;
    case ValueKind::Number:
      fits = readNumber(value).has_value();
      break;
    case ValueKind::Text:
      fits = readText(value) != nullptr;
      break;
  }
  return fits ? Ref<Object>(value) : nullptr;
}

Ref<NSMutableDictionary> readStoreFile() {
  // Read as the domain's file, so the objects the preference functions decoded from the same bytes
  // serve here too.
  const Ref<NSDictionary> stored = corefoundation::copyStoredDomain(kDomain);
  return stored ? stored->mutableCopy() : nullptr;
}

Object* storedValue(const NSDictionary* file, std::string_view dictionary, std::string_view key) {
  // dynamic_cast passes null through, so a missing area and one that is no dictionary end the same
  // way.
  auto* area = file ? dynamic_cast<NSDictionary*>(file->objectForKey(dictionary)) : nullptr;
  return area ? area->objectForKey(key) : nullptr;
}

namespace {
bool loadBoolean(Object* value, bool current, WhenAbsent whenAbsent) {
  // Tests presence, not truth: a stored false is returned as false even under Keep with `current`
  // true.
  if (const std::optional<bool> stored = readBoolean(value)) return *stored;
  return whenAbsent == WhenAbsent::Keep ? current : false;
}
}  // namespace

bool loadFlag(const NSDictionary* file, std::string_view dictionary, std::string_view key, bool current,
              WhenAbsent whenAbsent) {
  return loadBoolean(storedValue(file, dictionary, key), current, whenAbsent);
}

bool loadEnableFlag(const NSDictionary* file, bool current) {
  return loadBoolean(file ? file->objectForKey(std::string_view(kEnableKey)) : nullptr, current,
                     WhenAbsent::Keep);
}

}  // namespace store
