/*
 * Registers libraries and plug-in bundles linked into the program and decides which of them a
 * process receives. Installing a library writes its two files to the device and keeps its image in
 * a name-sorted list. Loading walks that list but lets the files on the device decide, so removing
 * or editing one changes what later loads do. Bundles are only recorded and looked up here; the
 * process registers their classes itself.
 */
#include "platform/device/loader.h"

#include <algorithm>

#include "platform/device/process.h"
#include "platform/foundation/foundation.h"

namespace device {

namespace {

// Works in one pass, so the ampersands it writes are not escaped again. Quotes pass through
// unchanged, which suits element text but not attribute values.
std::string xmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The filter list in the platform's property-list form (XML, which every reader takes).
std::string filterListXml(const LibraryImage& image) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n\t<key>Filter</key>\n\t<dict>\n\t\t<key>Bundles</key>\n\t\t<array>\n";
  for (const std::string& bundle : image.filterBundles)
    xml += "\t\t\t<string>" + xmlEscaped(bundle) + "</string>\n";
  xml += "\t\t</array>\n\t</dict>\n</dict>\n</plist>\n";
  return xml;
}

std::string libraryPath(const std::string& name, const char* extension) {
  return std::string(kDynamicLibrariesFolder) + "/" + name + extension;
}

}  // namespace

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Refusing '/' keeps the name a single component of the path libraryPath builds. Dots inside a
  // name are allowed, so "a..b" passes.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
  });
}

void Loader::install(FileInstaller& installer, LibraryImage image) {
  if (!isSafeFileName(image.name))
    objc::runtimeFailure("loader: library name \"" + image.name + "\" is not a file name");
  if (!image.constructor) objc::runtimeFailure("loader: library " + image.name + " has no constructor");
  installer.installExactly(libraryPath(image.name, ".dylib"), "built-in library " + image.name + "\n");
  installer.installExactly(libraryPath(image.name, ".plist"), filterListXml(image));
  // Dropping an earlier image of the same name keeps names unique, so installing again replaces
  // the constructor instead of running both.
  auto same = std::find_if(libraries_.begin(), libraries_.end(),
                           [&](const LibraryImage& l) { return l.name == image.name; });
  if (same != libraries_.end()) libraries_.erase(same);
  // The platform's loader takes the libraries in name order.
  auto at = std::lower_bound(libraries_.begin(), libraries_.end(), image.name,
                             [](const LibraryImage& l, const std::string& name) { return l.name < name; });
  libraries_.insert(at, std::move(image));
}

void Loader::addBundle(BundleImage image) {
  bundles_.push_back(std::move(image));
}

bool Loader::filterSelects(const objc::Object* filterList, std::string_view bundleIdentifier,
                           bool linksUIKit) {
  // A failed cast gives null and each step passes it on, so an absent list, a missing key or a
  // value of the wrong type selects nothing.
  auto* top = dynamic_cast<const foundation::NSDictionary*>(filterList);
  auto* filter = top ? dynamic_cast<const foundation::NSDictionary*>(top->objectForKey("Filter")) : nullptr;
  auto* bundles =
      filter ? dynamic_cast<const foundation::NSArray*>(filter->objectForKey("Bundles")) : nullptr;
  if (!bundles) return false;
  for (const objc::Ref<objc::Object>& entry : *bundles) {
    auto* name = dynamic_cast<const foundation::NSString*>(entry.get());
    if (!name) continue;
    // An entry "com.apple.UIKit" matches either a process with that very identifier or one that
    // links UIKit.
    if (name->utf8() == bundleIdentifier || (linksUIKit && name->utf8() == kUIKitFilterBundle)) return true;
  }
  return false;
}

void Loader::loadLibraries(Process& process) const {
  ProcessScope scope(process);
  for (const LibraryImage& image : libraries_) {
    if (process.hasLoadedLibrary(image.name)) continue;
    if (!foundation::fileExistsAtPath(libraryPath(image.name, ".dylib"))) continue;
    objc::Ref<objc::Object> filterList =
        foundation::readDevicePropertyListFile(libraryPath(image.name, ".plist"));
    if (!filterSelects(filterList, process.bundleIdentifier(), process.linksUIKit())) continue;
    // Marked before the constructor runs, so a nested load into the same process skips this
    // library.
    process.markLibraryLoaded(image.name);
    image.constructor();
  }
}

const BundleImage* Loader::findBundle(std::string_view devicePath,
                                      const std::string& currentDirectory) const {
  // Both sides are normalised, so different spellings of one path compare equal. The first match
  // wins, and the pointer refers into bundles_, so a later addBundle may invalidate it.
  const std::string wanted = foundation::normalizeDevicePath(devicePath, currentDirectory);
  if (wanted.empty()) return nullptr;
  for (const BundleImage& image : bundles_)
    if (foundation::normalizeDevicePath(image.path, "/") == wanted) return &image;
  return nullptr;
}

}  // namespace device
