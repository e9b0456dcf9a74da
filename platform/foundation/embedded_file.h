// Files compiled into the program (a bundle's resources, system placeholders), installed into a
// device folder when a device boots on it (where they are missing).
#pragma once

#include <cstddef>

namespace foundation {

struct EmbeddedFile {
  const char* devicePath;  // absolute device path, e.g. "/Library/PreferenceBundles/Velumo.bundle/Info.plist"
  const unsigned char* bytes;
  std::size_t size;
};

}  // namespace foundation
