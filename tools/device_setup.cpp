#include "tools/device_setup.h"

#include "hooks/camera/library.h"
#include "hooks/phone/library.h"
#include "platform/hosts/apps.h"
#include "platform/hosts/system_files.h"
#include "platform/outside/flipswitch_panel.h"
#include "settings/bundle.h"

namespace device_tool {

device::DeviceOptions standardDevice(const std::filesystem::path& root, bool pad) {
  device::DeviceOptions options;
  options.root = root;
  options.apps = hosts::standardApps();
  if (pad) {
    options.idiom = device::Idiom::Pad;
    options.screen = {768, 1024, 2};
  }
  options.libraries = {velumoPhoneLibrary(), velumoCameraLibrary()};
  options.bundles = {velumo::velumoBundle(), outside::flipswitchLibrary()};
  options.files = {hosts::systemFiles()};
  return options;
}

}  // namespace device_tool
