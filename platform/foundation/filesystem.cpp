#include "platform/foundation/filesystem.h"

#include <algorithm>
#include <vector>

namespace foundation {

namespace {
const FileSystem* gFileSystem = nullptr;
}

const FileSystem* currentFileSystem() {
  return gFileSystem;
}
void setCurrentFileSystem(const FileSystem* fileSystem) {
  gFileSystem = fileSystem;
}

std::optional<std::filesystem::path> resolveDevicePath(std::string_view devicePath) {
  if (!gFileSystem || devicePath.empty()) return std::nullopt;
  std::string full(devicePath);
  if (full.front() != '/') full = gFileSystem->currentDirectory + "/" + full;
  // Normalise lexically; a ".." above "/" leaves the device and is refused.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= full.size()) {
    std::size_t end = full.find('/', start);
    if (end == std::string::npos) end = full.size();
    const std::string part = full.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      if (part.find('\0') != std::string::npos) return std::nullopt;
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::filesystem::path host = gFileSystem->root;
  for (const std::string& part : parts) host /= part;
  // A symbolic link inside the device folder must not lead out of it either.
  std::error_code error;
  const auto root = std::filesystem::weakly_canonical(gFileSystem->root, error);
  const auto resolved = std::filesystem::weakly_canonical(host, error);
  if (error) return std::nullopt;
  auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  if (rootEnd != root.end()) return std::nullopt;
  return host;
}

bool fileExistsAtPath(std::string_view devicePath) {
  auto host = resolveDevicePath(devicePath);
  std::error_code error;
  return host && std::filesystem::exists(*host, error);
}

}  // namespace foundation
