// TKVelumoLocalizer: the settings bundle's texts, looked up in the bundle's strings table. A text
// with no entry (or no table, or no bundle) is shown as written.
#pragma once

#include "platform/foundation/bundle.h"
#include "platform/preferences/specifier.h"

namespace velumo {

inline constexpr const char* kBundlePath = "/Library/PreferenceBundles/Velumo.bundle";
// The bundle's images, named by absolute path.
inline constexpr const char* kImagesFolder = "/Library/PreferenceBundles/Velumo.bundle/images/";

class TKVelumoLocalizer : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "TKVelumoLocalizer";
  static objc::ClassDefinition definition();

  // The one localizer of the process, made on first use.
  static objc::Ref<TKVelumoLocalizer> sharedLocalizer();

  // The bundle at kBundlePath, looked up anew on every call; null when it is missing.
  objc::Ref<foundation::NSBundle> localizationBundle() const;
  objc::Ref<foundation::NSString> localizedStringForKeyInTable(const foundation::NSString* key,
                                                               const foundation::NSString* table) const;
  objc::Ref<foundation::NSString> localizedStringForKey(const foundation::NSString* key) const;
  // Localizes each row in place (name, footer, title and short-title dictionaries); answers the
  // same array.
  objc::Ref<foundation::NSArray> localizedSpecifiersForSpecifiersInTable(
      foundation::NSArray* rows, const foundation::NSString* table) const;
  objc::Ref<foundation::NSArray> localizedSpecifiersForSpecifiers(foundation::NSArray* rows) const;
  void loadLocalizedSpecifiersForSpecifiers(foundation::NSArray* rows,
                                            objc::Ref<foundation::NSArray>* into) const;
};

// Shorthands for the pages: the localizer's text, and a group title looked up in the bundle's
// strings table directly (the same text, the key itself when missing).
objc::Ref<foundation::NSString> localized(std::string_view key);
objc::Ref<foundation::NSString> groupTitle(std::string_view key);

}  // namespace velumo
