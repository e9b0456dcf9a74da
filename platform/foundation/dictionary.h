// NSDictionary and NSMutableDictionary keyed by strings (the only keys this system uses; the
// empty string is a valid key). Keys are kept in sorted order so every listing is stable.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

class NSMutableDictionary;
class NSString;

class NSDictionary : public NSObject {
 public:
  static constexpr const char* kClassName = "NSDictionary";
  using Storage = std::map<std::string, Ref<Object>, std::less<>>;

  static Ref<NSDictionary> make(Storage entries = {});
  // The whole property-list file as a dictionary; null when it is missing, unreadable, or its
  // top level is not a dictionary. `path` is a device path.
  static Ref<NSDictionary> dictionaryWithContentsOfFile(const NSString* path);

  NSUInteger count() const { return entries_.size(); }
  Object* objectForKey(std::string_view key) const;
  Object* objectForKey(const NSString* key) const;
  const Storage& entries() const { return entries_; }

  Ref<NSDictionary> copy() const;
  Ref<NSMutableDictionary> mutableCopy() const;
  // A mutable dictionary with the same entries: those of `dictionary` itself when nobody else
  // holds it (nothing is copied), else a copy.
  static Ref<NSMutableDictionary> mutableFrom(Ref<NSDictionary> dictionary);

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override { return entries_.size(); }
  std::string describe() const override;

 protected:
  Storage entries_;
};

class NSMutableDictionary : public NSDictionary {
 public:
  static constexpr const char* kClassName = "NSMutableDictionary";

  static Ref<NSMutableDictionary> make(Storage entries = {});
  // `-[NSMutableDictionary initWithContentsOfFile:]`: null in the same cases as the class method.
  static Ref<NSMutableDictionary> initWithContentsOfFile(const NSString* path);

  // A null object is refused without a change (the platform raises; this system never does it).
  void setObject(Object* object, std::string_view key);
  void setObject(Object* object, const NSString* key);
  void removeObjectForKey(std::string_view key) { entries_.erase(std::string(key)); }
};

}  // namespace foundation
