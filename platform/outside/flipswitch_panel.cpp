#include "platform/outside/flipswitch_panel.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/corefoundation/file_change.h"
#include "platform/corefoundation/file_lock.h"
#include "platform/corefoundation/file_replace.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/filesystem.h"
#include "platform/foundation/foundation.h"
#include "platform/uikit/color.h"
#include "platform/uikit/graphics.h"

namespace outside {

using foundation::NSArray;
using foundation::NSDictionary;
using foundation::NSMutableArray;
using foundation::NSString;
using objc::Object;
using objc::Ref;

namespace {

constexpr const char* kIdentifierKey = "identifier";
constexpr const char* kTitleKey = "title";

struct PanelState {
  Ref<FSSwitchPanel> panel;
};

// Whether a stored entry is a switch: a dictionary with an identifier.
bool isSwitch(const NSDictionary* item) {
  return item && dynamic_cast<NSString*>(item->objectForKey(std::string_view(kIdentifierKey)));
}

// The installed switches as stored: dictionaries with an identifier and a title; anything else in
// the list is passed over.
std::vector<Ref<NSDictionary>> installedSwitches() {
  std::vector<Ref<NSDictionary>> switches;
  Ref<Object> list = foundation::readDevicePropertyListFile(kFlipswitchListPath);
  auto* entries = dynamic_cast<NSArray*>(list.get());
  if (!entries) return switches;
  for (const Ref<Object>& entry : *entries) {
    auto* item = dynamic_cast<NSDictionary*>(entry.get());
    if (isSwitch(item)) switches.emplace_back(item);
  }
  return switches;
}

std::string identifierOf(const NSDictionary* item) {
  return static_cast<NSString*>(item->objectForKey(std::string_view(kIdentifierKey)))->utf8();
}

Ref<NSDictionary> findSwitch(const NSString* identifier) {
  if (!identifier) return nullptr;
  for (Ref<NSDictionary>& item : installedSwitches())
    if (identifierOf(item) == identifier->utf8()) return item;
  return nullptr;
}

// The list with the switch: a new identifier goes last, an installed one gets the new title in its
// place; anything else in the list is kept as it is.
Ref<NSMutableArray> withSwitch(Ref<NSArray> entries, std::string_view identifier, std::string_view title) {
  if (!entries) entries = NSArray::make();
  Ref<NSMutableArray> switches = NSMutableArray::make();
  bool replaced = false;
  for (const Ref<Object>& entry : *entries) {
    auto* item = dynamic_cast<NSDictionary*>(entry.get());
    if (!isSwitch(item) || identifierOf(item) != identifier) {
      switches->addObject(entry);
      continue;
    }
    Ref<foundation::NSMutableDictionary> renamed = item->mutableCopy();
    renamed->setObject(NSString::make(title), std::string_view(kTitleKey));
    switches->addObject(renamed);
    replaced = true;
  }
  if (!replaced)
    switches->addObject(NSDictionary::make(
        {{kIdentifierKey, NSString::make(identifier)}, {kTitleKey, NSString::make(title)}}));
  return switches;
}

}  // namespace

Ref<FSSwitchPanel> FSSwitchPanel::sharedPanel() {
  objc::Runtime* runtime = objc::Runtime::current();
  if (!runtime) return nullptr;
  PanelState& state = runtime->local<PanelState>();
  if (!state.panel) state.panel = objc::alloc<FSSwitchPanel>();
  return state.panel;
}

Ref<NSArray> FSSwitchPanel::switchIdentifiers() const {
  std::vector<Ref<Object>> identifiers;
  for (const Ref<NSDictionary>& item : installedSwitches())
    identifiers.emplace_back(item->objectForKey(std::string_view(kIdentifierKey)));
  return NSArray::make(std::move(identifiers));
}

Ref<NSString> FSSwitchPanel::titleForSwitchIdentifier(const NSString* identifier) const {
  Ref<NSDictionary> item = findSwitch(identifier);
  if (!item) return nullptr;
  auto* title = dynamic_cast<NSString*>(item->objectForKey(std::string_view(kTitleKey)));
  return title ? Ref<NSString>(title) : NSString::make(identifier->utf8());
}

Ref<uikit::UIImage> FSSwitchPanel::imageOfSwitchState(foundation::NSInteger state, foundation::NSInteger,
                                                      uikit::CGFloat scale, const NSString* identifier,
                                                      const foundation::NSBundle*) const {
  if (!findSwitch(identifier)) return nullptr;
  // A ring with a dot: an "on" glyph is filled darker than an "off" one, on a clear background.
  const double size = kFlipswitchGlyphSize;
  uikit::UIGraphicsBeginImageContextWithOptions({size, size}, false, scale);
  coregraphics::CGContextRef context = uikit::UIGraphicsGetCurrentContext();
  const double shade = state == 1 ? 0.2 : 0.6;
  context->setFillColor({shade, shade, shade, 1});
  context->fillEllipse({{2, 2}, {size - 4, size - 4}});
  context->setFillColor({0, 0, 0, 0});
  context->fillEllipse({{6, 6}, {size - 12, size - 12}});
  context->setFillColor({shade, shade, shade, 1});
  context->fillEllipse({{10, 10}, {size - 20, size - 20}});
  Ref<uikit::UIImage> glyph = uikit::UIGraphicsGetImageFromCurrentImageContext();
  uikit::UIGraphicsEndImageContext();
  return glyph;
}

objc::ClassDefinition FSSwitchPanel::definition() {
  using objc::classMethod;
  using objc::method;
  return {kClassName,
          "NSObject",
          &objc::makeInstance<FSSwitchPanel>,
          {classMethod<&FSSwitchPanel::sharedPanel>(msg::sharedPanel),
           method<&FSSwitchPanel::switchIdentifiers>(msg::switchIdentifiers),
           method<&FSSwitchPanel::titleForSwitchIdentifier>(msg::titleForSwitchIdentifier),
           method<&FSSwitchPanel::imageOfSwitchState>(
               msg::imageOfSwitchState_controlState_scale_forSwitchIdentifier_usingTemplate)},
          {}};
}

std::optional<std::string> installFlipswitch(std::string_view identifier, std::string_view title) {
  // Read, changed and replaced under the list's lock, as the store changes its file: two
  // installers at once keep each other's switches, and a list that cannot be read (not a list,
  // larger than any list is read) is kept aside before it is replaced.
  std::optional<corefoundation::FileLock> lock;
  foundation::DeviceFileEntry list;
  const auto failed = [](const char* path, const std::string& reason) {
    return std::string(path) + ": " + reason;
  };
  if (auto failure = corefoundation::lockDeviceFile(kFlipswitchListPath, list, lock))
    return failed(kFlipswitchListPath, *failure);
  Ref<NSArray> entries;
  const corefoundation::FileChange change{
      "flipswitch", kFlipswitchListPath,
      [&](std::string bytes) {
        // Every entry is kept, those this installer does not understand too.
        entries = objc::ref_dynamic_cast<NSArray>(foundation::decodePropertyList(bytes));
        return entries != nullptr;
      },
      [&] { return foundation::encodeBinaryPropertyList(withSwitch(entries, identifier, title)); }};
  if (auto failure = corefoundation::changeLockedFile(list, change).failure)
    return failed(kFlipswitchListPath, *failure);
  if (foundation::fileExistsAtPath(kFlipswitchLibraryPath)) return std::nullopt;
  // Reached through its folder opened beneath the device's root, so no link in the device leads the
  // write out of it.
  const foundation::DeviceFileEntry library = foundation::openDeviceFileEntry(kFlipswitchLibraryPath, true);
  if (!library.folder) return failed(kFlipswitchLibraryPath, std::strerror(library.error));
  if (!corefoundation::replaceFileAtomically(library.folder.get(), library.name, ""))
    return failed(kFlipswitchLibraryPath, std::strerror(errno));
  return std::nullopt;
}

device::BundleImage flipswitchLibrary() {
  return {kFlipswitchLibraryPath,
          [](objc::Runtime& runtime) { runtime.addClasses({FSSwitchPanel::definition()}); },
          {}};
}

}  // namespace outside
