// Which plug-in bundle a page class came from, so a page finds its row lists in its own bundle.
// Whoever loads a bundle records its classes here; a class that is not recorded answers the
// bundle of its nearest recorded superclass. The record is kept per process.
#pragma once

#include <optional>
#include <string>

#include "platform/objc/objc.h"

namespace preferences {

// Records that `cls` was loaded from the bundle at the device path `bundlePath`.
void registerBundleForClass(const objc::Class* cls, std::string bundlePath);
// The bundle path of `cls` or of its nearest recorded superclass; nothing when none is recorded.
std::optional<std::string> bundlePathForClass(const objc::Class* cls);

}  // namespace preferences
