// The resource files two deliverables share, installed on the device with them: the resource
// bundle "/Library/Application Support/Velumo/ImageAssets.bundle" (images for the UIKit and Quick
// Edit libraries). resources/ mirrors the device.
#pragma once

#include <span>

#include "platform/foundation/embedded_file.h"

namespace store {

inline constexpr char kImageAssetsBundlePath[] = "/Library/Application Support/Velumo/ImageAssets.bundle";

std::span<const foundation::EmbeddedFile> sharedResourceFiles();

}  // namespace store
