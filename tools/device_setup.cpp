/*
 * Fills in the options of the device the command line runs, and checks the two paths a user can
 * name: the root folder and the scenario file. Both checks answer with an empty string on success
 * and otherwise with a message that begins by saying which input it concerns.
 */
#include "tools/device_setup.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "home_screen_component/preference_manager.h"
#include "hooks/camera/library.h"
#include "hooks/phone/library.h"
#include "hooks/uikit/library.h"
#include "platform/hosts/apps.h"
#include "platform/hosts/system_files.h"
#include "platform/outside/flipswitch_panel.h"
#include "quickedit/library.h"
#include "settings/bundle.h"
#include "store/shared_resources.h"

namespace device_tool {

device::DeviceOptions standardDevice(const std::filesystem::path& root, bool pad, bool preferenceManager,
                                     bool tapticEngine) {
  device::DeviceOptions options;
  options.root = root;
  hosts::StandardAppsOptions apps;
  // Settled before the call to standardApps, which reads the list of extra frameworks from `apps`.
  if (preferenceManager)
    apps.extraSpringBoardFrameworks.push_back(home_screen_component::homeScreenComponent());
  options.apps = hosts::standardApps(apps);
  if (pad) {
    options.idiom = device::Idiom::Pad;
    options.screen = {768, 1024, 2};
  }
  options.tapticEngine = tapticEngine;
  options.libraries = {velumoPhoneLibrary(), velumoCameraLibrary(), velumoQuickEditLibrary(),
                       velumoUIKitLibrary()};
  options.bundles = {velumo::velumoBundle(), outside::flipswitchLibrary()};
  options.files = {hosts::systemFiles(), velumoQuickEditResources(), store::sharedResourceFiles()};
  return options;
}

std::string prepareDeviceRoot(const std::filesystem::path& root) {
  if (root.empty()) return "--root needs a folder name";
  const std::string name = "--root " + root.string();
  std::error_code error;
  // With an error code these calls answer false instead of throwing, so a path that cannot be
  // examined goes on to create_directories, which reports the reason.
  if (std::filesystem::exists(root, error) && !std::filesystem::is_directory(root, error))
    return name + ": not a folder";
  std::filesystem::create_directories(root, error);
  // The error decides, not the returned bool, which is also false when the folder was already
  // there.
  if (error) return name + ": cannot make the folder: " + error.message();
  // Writable only if a file can be made in it: the store and the installed files go there.
  std::string probe = (root / ".velumo-write-test-XXXXXX").string();
  // mkstemp writes the name it chose over the X's, so `probe` has to be a modifiable string, and
  // afterwards it holds the name that unlink needs.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return name + ": cannot write in the folder: " + std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

std::string openScenarioFile(const std::filesystem::path& path, std::ifstream& file) {
  const std::string name = "scenario " + path.string();
  std::error_code error;
  // Tested before opening because a folder can open for reading without an error and fail only at
  // the first read. A missing path answers false here and is reported by the open below.
  if (std::filesystem::is_directory(path, error)) return name + ": a folder, not a file";
  file.open(path);
  if (!file) return name + ": cannot read it: " + std::strerror(errno);
  return {};
}

}  // namespace device_tool
