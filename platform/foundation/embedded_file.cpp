/*
 * Writes compiled-in files to their device paths, creating parent folders as needed; a path that
 * does not resolve makes the result false but does not stop the rest.
 */
#include "platform/foundation/embedded_file.h"

#include <fstream>

#include "platform/foundation/filesystem.h"

namespace foundation {

bool installEmbeddedFiles(std::span<const EmbeddedFile> files) {
  bool ok = true;
  for (const EmbeddedFile& file : files) {
    auto host = resolveDevicePath(file.devicePath);
    std::error_code error;
    if (!host) {
      ok = false;
      continue;
    }
    // Whatever already stands there is kept, so changes made on the device survive.
    if (std::filesystem::exists(*host, error)) continue;
    std::filesystem::create_directories(host->parent_path(), error);
    std::ofstream out(*host, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.bytes), static_cast<std::streamsize>(file.size));
    ok = ok && static_cast<bool>(out);
  }
  return ok;
}

}  // namespace foundation
