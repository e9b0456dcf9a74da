// The hooking platform's loader and the plug-in bundle loader, over images compiled into the
// program. At boot the device installs each library as "<name>.dylib" (a marker) and its filter
// list "<name>.plist" ({Filter = {Bundles = (...)}}) under /Library/MobileSubstrate/DynamicLibraries.
// At launch the loader reads every filter list from the device's disk, so what is on disk decides.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/file_installer.h"
#include "platform/device/library_image.h"

namespace objc {
class Object;
}

namespace device {

class Process;

inline constexpr const char* kDynamicLibrariesFolder = "/Library/MobileSubstrate/DynamicLibraries";

// True for names usable as one file name: letters, digits, '.', '-', '_' (not "." or "..").
bool isSafeFileName(std::string_view name);

class Loader {
 public:
  // Installs the marker and the filter list of `image` through `installer`, each rewritten when it
  // differs from the image's. An image whose name is not a safe file name is a programming error
  // and stops.
  void install(FileInstaller& installer, LibraryImage image);
  void addBundle(BundleImage image);

  // Loads into `process` each installed library (in name order) whose marker is present and whose
  // filter list names the process's bundle identifier, or "com.apple.UIKit" when the process
  // links UIKit; runs its constructor with the process current. A library already loaded there is
  // skipped. Runs with the process current.
  void loadLibraries(Process& process) const;
  // Whether the filter list (a property list read from disk) selects a process.
  static bool filterSelects(const objc::Object* filterList, std::string_view bundleIdentifier,
                            bool linksUIKit);

  // The compiled-in bundle at `devicePath` (relative paths against the process's current
  // directory), or null.
  const BundleImage* findBundle(std::string_view devicePath, const std::string& currentDirectory) const;

  const std::vector<LibraryImage>& libraries() const { return libraries_; }

 private:
  std::vector<LibraryImage> libraries_;  // sorted by name
  std::vector<BundleImage> bundles_;
};

}  // namespace device
