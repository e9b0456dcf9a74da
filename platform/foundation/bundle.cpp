/*
 * Turns device folders into bundle objects and answers lookups for their identifier, resource
 * files and localized text. One ProcessBundles record per current runtime holds the main path,
 * identifier, language and the bundles made so far, so configureProcessBundle has to run before
 * mainBundle, which otherwise looks at "/". A bundle reads its Info.plist once, when it is made,
 * and each strings table at its first use.
 */
#include "platform/foundation/bundle.h"

#include "platform/foundation/file_read.h"
#include "platform/foundation/filesystem.h"
#include "platform/foundation/property_list.h"

namespace foundation {

namespace {

struct ProcessBundles {
  std::string mainPath = "/";
  std::string identifier;
  std::string language = "en";
  std::map<std::string, Ref<NSBundle>, std::less<>> byPath;
};

ProcessBundles& bundles() {
  return objc::Runtime::current()->local<ProcessBundles>();
}

std::optional<std::string> readFile(const std::string& devicePath) {
  FileContent content = readDeviceFile(devicePath);
  if (content.outcome != ReadOutcome::Read) return std::nullopt;
  return std::move(content.bytes);
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

void configureProcessBundle(const std::string& mainBundlePath, const std::string& bundleIdentifier,
                            const std::string& language) {
  ProcessBundles& state = bundles();
  state.mainPath = withoutTrailingSlash(mainBundlePath);
  state.identifier = bundleIdentifier;
  state.language = language;
}

const std::string& processLanguage() {
  return bundles().language;
}

Ref<NSBundle> NSBundle::bundleWithPath(const NSString* path) {
  if (!path) return nullptr;
  // "/A.bundle/" and "/A.bundle" give the same key, hence one shared bundle.
  const std::string key = withoutTrailingSlash(path->utf8());
  ProcessBundles& state = bundles();
  if (auto it = state.byPath.find(key); it != state.byPath.end()) return it->second;
  // A missing folder is not remembered, so a later call finds it once it exists.
  if (!openDeviceFolder(key, false)) return nullptr;
  Ref<NSBundle> bundle = objc::alloc<NSBundle>();
  bundle->path_ = key;
  // Without an Info.plist that decodes to a dictionary, info_ stays null and the bundle is still
  // made; the lookups below check for that.
  if (auto bytes = readFile(key + "/Info.plist"))
    bundle->info_ = objc::ref_dynamic_cast<NSDictionary>(decodePropertyList(*bytes));
  state.byPath.emplace(key, bundle);
  return bundle;
}

Ref<NSBundle> NSBundle::mainBundle() {
  return bundleWithPath(NSString::make(bundles().mainPath));
}

Ref<NSString> NSBundle::bundleIdentifier() const {
  if (auto* identifier = dynamic_cast<NSString*>(info_ ? info_->objectForKey("CFBundleIdentifier") : nullptr))
    return Ref<NSString>(identifier);
  // The configured identifier stands in for the main bundle alone; another bundle with none in its
  // Info.plist gets null.
  if (path_ == bundles().mainPath && !bundles().identifier.empty())
    return NSString::make(bundles().identifier);
  return nullptr;
}

Class* NSBundle::principalClass() const {
  auto* name = dynamic_cast<NSString*>(info_ ? info_->objectForKey("NSPrincipalClass") : nullptr);
  return name ? objc::objc_getClass(name->UTF8String()) : nullptr;
}

Ref<NSString> NSBundle::pathForResource(const NSString* name, const NSString* type) const {
  if (!name) return nullptr;
  std::string file = name->utf8();
  if (type && !type->utf8().empty()) file += "." + type->utf8();
  // Checked after the type is joined on, so a slash in either part is refused.
  if (file.find('/') != std::string::npos) return nullptr;  // a resource name, not a path
  // For "Icon" and "png" with language "de", the order is Icon.png, de.lproj/Icon.png,
  // en.lproj/Icon.png, Base.lproj/Icon.png; the first that exists wins.
  for (const std::string& folder :
       {std::string(), processLanguage() + ".lproj/", std::string("en.lproj/"), std::string("Base.lproj/")}) {
    const std::string candidate = path_ + "/" + folder + file;
    if (fileExistsAtPath(candidate)) return NSString::make(candidate);
  }
  return nullptr;
}

// A miss is stored too, as an empty optional, so the folders are not searched again. The returned
// pointer stays valid while the bundle lives, since map nodes do not move and no entry is removed.
const StringsTable* NSBundle::stringsTable(const std::string& table) {
  auto it = tables_.find(table);
  if (it == tables_.end()) {
    std::optional<StringsTable> found;
    for (const std::string& language : {processLanguage(), std::string("en"), std::string("Base")}) {
      if (auto bytes = readFile(path_ + "/" + language + ".lproj/" + table + ".strings")) {
        found = parseStringsTable(*bytes);
        if (found) break;
      }
    }
    it = tables_.emplace(table, std::move(found)).first;
  }
  return it->second ? &*it->second : nullptr;
}

Ref<NSString> NSBundle::localizedStringForKey(const NSString* key, const NSString* value,
                                              const NSString* table) {
  if (!key) return value ? Ref<NSString>(const_cast<NSString*>(value)) : NSString::make("");
  const std::string tableName = table && !table->utf8().empty() ? table->utf8() : "Localizable";
  if (tableName.find('/') == std::string::npos) {
    if (const StringsTable* strings = stringsTable(tableName)) {
      // Just one table is searched, the first that parsed: a key absent from the "de" table falls
      // to `value`, not to the "en" table.
      if (auto it = strings->find(key->utf8()); it != strings->end()) return NSString::make(it->second);
    }
  }
  if (value && !value->utf8().empty()) return Ref<NSString>(const_cast<NSString*>(value));
  return Ref<NSString>(const_cast<NSString*>(key));
}

}  // namespace foundation
