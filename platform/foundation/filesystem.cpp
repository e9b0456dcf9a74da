#include "platform/foundation/filesystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace foundation {

const FileSystem*& detail::currentFileSystem() {
  static const FileSystem* current = nullptr;
  return current;
}

const FileSystem* currentFileSystem() {
  return detail::currentFileSystem();
}
void setCurrentFileSystem(const FileSystem* fileSystem) {
  detail::currentFileSystem() = fileSystem;
}

std::string normalizeDevicePath(std::string_view path, std::string_view currentDirectory) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return {};
  std::string full(path);
  if (full.front() != '/') full = std::string(currentDirectory) + "/" + full;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= full.size()) {
    std::size_t end = full.find('/', start);
    if (end == std::string::npos) end = full.size();
    const std::string part = full.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) return {};
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string normalized;
  for (const std::string& part : parts) normalized += "/" + part;
  return normalized.empty() ? "/" : normalized;
}

namespace {
// Whether nothing on the way from the root down to `normalized` is a symbolic link: then the path
// cannot lead out of the root, with one lstat per part instead of resolving both paths. A missing
// part ends the walk (nothing exists below it); any other doubt answers false.
bool noLinkBelowRoot(const std::filesystem::path& root, std::string_view normalized) {
  std::string path = root.native();
  struct stat info {};
  for (std::size_t start = 1; start < normalized.size();) {
    std::size_t end = normalized.find('/', start);
    if (end == std::string_view::npos) end = normalized.size();
    path += '/';
    path += normalized.substr(start, end - start);
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISLNK(info.st_mode)) return false;
    start = end + 1;
  }
  return true;
}
}  // namespace

std::optional<std::filesystem::path> resolveDevicePath(std::string_view devicePath) {
  const FileSystem* fileSystem = currentFileSystem();
  if (!fileSystem) return std::nullopt;
  const std::string normalized = normalizeDevicePath(devicePath, fileSystem->currentDirectory);
  if (normalized.empty()) return std::nullopt;
  std::filesystem::path host = fileSystem->root;
  if (normalized != "/") host /= normalized.substr(1);
  // A symbolic link inside the device folder must not lead out of it either.
  if (noLinkBelowRoot(fileSystem->root, normalized)) return host;
  std::error_code error;
  const auto root = std::filesystem::weakly_canonical(fileSystem->root, error);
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
