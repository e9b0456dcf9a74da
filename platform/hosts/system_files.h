// The files a real device has that the host apps and the system read: tab-bar and Phone artwork,
// SpringBoard's carrier strings. The device installs them at boot.
#pragma once

#include <span>

#include "platform/foundation/embedded_file.h"

namespace hosts {

std::span<const foundation::EmbeddedFile> systemFiles();

}  // namespace hosts
