// What a library or a plug-in bundle compiled into this program looks like to the loader. A
// deliverable exposes one such image; the tool and the tests hand the images they link to the
// device. Nothing is ever loaded from an object file on disk.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/foundation/embedded_file.h"

namespace objc {
class Runtime;
}

namespace device {

// A library the hooking platform injects: its name (the file "<name>.dylib" and its filter list
// "<name>.plist" under /Library/MobileSubstrate/DynamicLibraries), the bundle identifiers its
// filter list names ("com.apple.UIKit": every app that links UIKit), and its load-time constructor,
// run once in each process it is loaded into, with that process current.
struct LibraryImage {
  std::string name;
  std::vector<std::string> filterBundles;
  void (*constructor)();
};

// A plug-in bundle (a Settings page bundle): its device path, the function that registers its
// classes into the runtime of the process that loads it, and its files (Info.plist, strings,
// images, row lists), installed under the device root when a device boots.
struct BundleImage {
  std::string path;  // e.g. "/Library/PreferenceBundles/Velumo.bundle"
  void (*registerClasses)(objc::Runtime& runtime);
  std::span<const foundation::EmbeddedFile> files = {};
};

}  // namespace device
