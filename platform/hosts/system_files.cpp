#include "platform/hosts/system_files.h"

// Generated from platform/hosts/system.
std::span<const foundation::EmbeddedFile> hostSystemFiles();

namespace hosts {

std::span<const foundation::EmbeddedFile> systemFiles() {
  return hostSystemFiles();
}

}  // namespace hosts
