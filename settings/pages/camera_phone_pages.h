// The Camera and Phone pages: the switches their hook libraries read. Each announces its changes
// under its own library's name only, so only that library reloads.
#pragma once

#include "platform/objc/runtime.h"

namespace velumo {

objc::ClassDefinition cameraPageDefinition();
objc::ClassDefinition phonePageDefinition();

}  // namespace velumo
