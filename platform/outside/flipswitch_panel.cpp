#include "platform/outside/flipswitch_panel.h"

#include "platform/corefoundation/file_replace.h"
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

// The installed switches as stored: dictionaries with an identifier and a title; anything else in
// the list is passed over.
std::vector<Ref<NSDictionary>> installedSwitches() {
  std::vector<Ref<NSDictionary>> switches;
  auto hostPath = foundation::resolveDevicePath(kFlipswitchListPath);
  if (!hostPath) return switches;
  Ref<Object> list = foundation::readPropertyListFile(*hostPath);
  auto* entries = dynamic_cast<NSArray*>(list.get());
  if (!entries) return switches;
  for (const Ref<Object>& entry : *entries) {
    auto* item = dynamic_cast<NSDictionary*>(entry.get());
    if (item && dynamic_cast<NSString*>(item->objectForKey(std::string_view(kIdentifierKey))))
      switches.emplace_back(item);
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

bool writeHostFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  return !error && corefoundation::replaceFileAtomically(path, bytes);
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

bool installFlipswitch(std::string_view identifier, std::string_view title) {
  auto listPath = foundation::resolveDevicePath(kFlipswitchListPath);
  auto libraryPath = foundation::resolveDevicePath(kFlipswitchLibraryPath);
  if (!listPath || !libraryPath) return false;
  Ref<NSMutableArray> list = NSMutableArray::make();
  bool replaced = false;
  for (const Ref<NSDictionary>& item : installedSwitches()) {
    if (identifierOf(item) != identifier) {
      list->addObject(item);
      continue;
    }
    Ref<foundation::NSMutableDictionary> renamed = item->mutableCopy();
    renamed->setObject(NSString::make(title), std::string_view(kTitleKey));
    list->addObject(renamed);
    replaced = true;
  }
  if (!replaced)
    list->addObject(NSDictionary::make(
        {{kIdentifierKey, NSString::make(identifier)}, {kTitleKey, NSString::make(title)}}));
  std::optional<std::string> bytes = foundation::encodeBinaryPropertyList(list);
  if (!bytes || !writeHostFile(*listPath, *bytes)) return false;
  std::error_code error;
  return std::filesystem::exists(*libraryPath, error) || writeHostFile(*libraryPath, "");
}

device::BundleImage flipswitchLibrary() {
  return {kFlipswitchLibraryPath,
          [](objc::Runtime& runtime) { runtime.addClasses({FSSwitchPanel::definition()}); },
          {}};
}

}  // namespace outside
