// NSBundle: a folder on the device with an Info.plist, resources and per-language strings tables.
// Bundles are found by device path and kept per process, as the platform keeps them.
#pragma once

#include <map>
#include <string>

#include "platform/foundation/dictionary.h"
#include "platform/foundation/nsobject.h"
#include "platform/foundation/string.h"
#include "platform/foundation/strings_table.h"

namespace foundation {

class NSBundle : public NSObject {
 public:
  static constexpr const char* kClassName = "NSBundle";

  // The bundle at a device path; null when there is no such folder.
  static Ref<NSBundle> bundleWithPath(const NSString* path);
  // The running process's own bundle (its app).
  static Ref<NSBundle> mainBundle();

  const std::string& path() const { return path_; }
  Ref<NSString> bundlePath() const { return NSString::make(path_); }
  Ref<NSString> bundleIdentifier() const;
  NSDictionary* infoDictionary() const { return info_.get(); }
  // Info.plist's NSPrincipalClass, looked up by name in the current process; null if absent.
  Class* principalClass() const;
  // Device path of "<name>.<type>" in the bundle (or in its language folders); null if missing.
  Ref<NSString> pathForResource(const NSString* name, const NSString* type) const;

  // The text for `key` in `table` ("Localizable" when null), searched in the device language's
  // folder, then "en", then "Base"; when missing: `value` unless it is null or empty, else the key.
  Ref<NSString> localizedStringForKey(const NSString* key, const NSString* value, const NSString* table);

 private:
  const StringsTable* stringsTable(const std::string& table);

  std::string path_;
  Ref<NSDictionary> info_;
  std::map<std::string, std::optional<StringsTable>, std::less<>> tables_;
};

// What the device tells each process about itself: its app bundle and the user's language.
void configureProcessBundle(const std::string& mainBundlePath, const std::string& bundleIdentifier,
                            const std::string& language);
const std::string& processLanguage();

}  // namespace foundation
