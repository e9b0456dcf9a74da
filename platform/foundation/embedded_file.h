// Files compiled into the program (a bundle's resources, system placeholders), installed into a
// device folder when a device boots on it.
#pragma once

#include <cstddef>
#include <span>

namespace foundation {

struct EmbeddedFile {
  const char* devicePath;  // absolute device path, e.g. "/Library/PreferenceBundles/Velumo.bundle/Info.plist"
  const unsigned char* bytes;
  std::size_t size;
};

// Writes each file under the current device root where it is not there yet (a file the user
// changed is kept). Answers false if a file could not be written.
bool installEmbeddedFiles(std::span<const EmbeddedFile> files);

}  // namespace foundation
