/*
 * Translates single texts and whole lists of rows through the bundle at kBundlePath. The
 * localizer's methods all end in one lookup by key and table, which falls back to the key, so a
 * text without a translation is shown as written. Rows are changed in place, not copied.
 * groupTitle makes the same lookup without going through the shared localizer.
 */
#include "settings/shell/localizer.h"
#include "settings/shell/messages.h"
#include "settings/shell/row_properties.h"

#include "platform/dispatch/dispatch.h"

namespace velumo {

using foundation::NSArray;
using foundation::NSBundle;
using foundation::NSDictionary;
using foundation::NSString;
using objc::Ref;
using preferences::PSSpecifier;

namespace {
// Holds the reference that keeps the shared localizer alive between calls.
struct SharedLocalizer {
  Ref<TKVelumoLocalizer> localizer;
};
}  // namespace

Ref<TKVelumoLocalizer> TKVelumoLocalizer::sharedLocalizer() {
  static dispatch::dispatch_once_t once;
  SharedLocalizer& shared = objc::Runtime::current()->local<SharedLocalizer>();
  // The first call makes the localizer; callers arriving meanwhile wait until the block has
  // finished.
  dispatch::dispatch_once(&once, [&] {
    shared.localizer = objc::ref_cast<TKVelumoLocalizer>(
        objc::send<Ref<objc::Object>>(objc::alloc<TKVelumoLocalizer>(), msg::init));
  });
  return shared.localizer;
}

Ref<NSBundle> TKVelumoLocalizer::localizationBundle() const {
  return NSBundle::bundleWithPath(NSString::make(kBundlePath));
}

Ref<NSString> TKVelumoLocalizer::localizedStringForKeyInTable(const NSString* key,
                                                              const NSString* table) const {
  Ref<NSBundle> bundle = localizationBundle();
  // Without a bundle the key object itself is handed back, not a copy; the cast only removes const
  // for the return type.
  if (!bundle) return Ref<NSString>(const_cast<NSString*>(key));
  // An empty value makes a missing key answer the key itself.
  return bundle->localizedStringForKey(key, NSString::make(""), table);
}

Ref<NSString> TKVelumoLocalizer::localizedStringForKey(const NSString* key) const {
  return localizedStringForKeyInTable(key, nullptr);
}

// Answers the array it was given, with its rows altered. On a second pass the translated texts
// would be looked up as keys, and those that are not keys would stay as they are.
Ref<NSArray> TKVelumoLocalizer::localizedSpecifiersForSpecifiersInTable(NSArray* rows,
                                                                        const NSString* table) const {
  if (!rows) return nullptr;
  auto localizeTitles = [&](NSDictionary* titles) {
    NSDictionary::Storage localizedTitles;
    // Only the titles are translated. The stored values stay as the keys, so an option with value
    // 10 titled "Small" still stores 10 in any language. Titles are cast unchecked and must be
    // strings.
    for (const auto& [value, title] : titles->entries())
      localizedTitles.emplace(value,
                              localizedStringForKeyInTable(static_cast<NSString*>(title.get()), table));
    return NSDictionary::make(std::move(localizedTitles));
  };
  for (const Ref<objc::Object>& item : *rows) {
    // The cast is unchecked too: the array may hold nothing but row specifiers.
    auto* row = static_cast<PSSpecifier*>(item.get());
    // Names, footers and title dictionaries are optional; a row lacking one is left without it.
    if (Ref<NSString> name = row->name()) row->setName(localizedStringForKeyInTable(name, table));
    if (auto* footer = dynamic_cast<NSString*>(row->property(property::kFooterText)))
      row->setProperty(localizedStringForKeyInTable(footer, table), property::kFooterText);
    if (Ref<NSDictionary> titles = row->titleDictionary()) row->setTitleDictionary(localizeTitles(titles));
    if (Ref<NSDictionary> titles = row->shortTitleDictionary())
      row->setShortTitleDictionary(localizeTitles(titles));
  }
  return Ref<NSArray>(rows);
}

Ref<NSArray> TKVelumoLocalizer::localizedSpecifiersForSpecifiers(NSArray* rows) const {
  return localizedSpecifiersForSpecifiersInTable(rows, nullptr);
}

// Gives the result through `into`. When that is null nothing happens at all, and the rows keep
// their untranslated text.
void TKVelumoLocalizer::loadLocalizedSpecifiersForSpecifiers(NSArray* rows, Ref<NSArray>* into) const {
  if (into) *into = localizedSpecifiersForSpecifiers(rows);
}

Ref<NSString> localized(std::string_view key) {
  return TKVelumoLocalizer::sharedLocalizer()->localizedStringForKey(NSString::make(key));
}

// Opens the bundle itself, so it can be used without creating the shared localizer. A missing
// bundle or key gives the key's own text.
Ref<NSString> groupTitle(std::string_view key) {
  Ref<NSString> text = NSString::make(key);
  Ref<NSBundle> bundle = NSBundle::bundleWithPath(NSString::make(kBundlePath));
  return bundle ? bundle->localizedStringForKey(text, NSString::make(""), nullptr) : text;
}

namespace {
// Adapts the static C++ function to the receiver and selector arguments of an Objective-C method;
// neither is used.
Ref<objc::Object> classSharedLocalizer(objc::id, objc::SEL) {
  return TKVelumoLocalizer::sharedLocalizer();
}
}  // namespace

objc::ClassDefinition TKVelumoLocalizer::definition() {
  using objc::method;
  return {
      kClassName,
      "NSObject",
      &objc::makeInstance<TKVelumoLocalizer>,
      {
          method<&TKVelumoLocalizer::localizationBundle>(msg::localizationBundle),
          method<&TKVelumoLocalizer::localizedStringForKeyInTable>(msg::localizedStringForKey_inTable),
          method<&TKVelumoLocalizer::localizedStringForKey>(msg::localizedStringForKey),
          method<&TKVelumoLocalizer::loadLocalizedSpecifiersForSpecifiers>(
              msg::loadLocalizedSpecifiersForSpecifiers_intoArray),
          method<&TKVelumoLocalizer::localizedSpecifiersForSpecifiersInTable>(
              msg::localizedSpecifiersForSpecifiers_inTable),
          method<&TKVelumoLocalizer::localizedSpecifiersForSpecifiers>(msg::localizedSpecifiersForSpecifiers),
          objc::classMethod<&classSharedLocalizer>(msg::sharedLocalizer),
      },
      {}};
}

}  // namespace velumo
