#include "platform/foundation/filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace foundation {

const FileSystem*& detail::currentFileSystem() {
  static const FileSystem* current = nullptr;
  return current;
}

const FileSystem* currentFileSystem() {
  return detail::currentFileSystem();
}

Durability currentDurability() {
  const FileSystem* fileSystem = currentFileSystem();
  return fileSystem ? fileSystem->durability : Durability::Flushed;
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

// openat(2) with every part of `relative` resolved beneath `rootFd` (openat2's RESOLVE_IN_ROOT;
// the C library may have no wrapper for it).
FileDescriptor openInRoot(int rootFd, const std::string& relative, int flags, mode_t mode) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
  // The kernel refuses a mode that nothing would be created with.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) how.mode = mode;
  how.resolve = RESOLVE_IN_ROOT | RESOLVE_NO_MAGICLINKS;
  constexpr int kAttempts = 16;
  long fd = -1;
  // EAGAIN: a rename elsewhere in the device ran during the walk, and the kernel asks to walk again.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    fd = ::syscall(SYS_openat2, rootFd, relative.c_str(), &how, sizeof how);
    if (fd >= 0 || (errno != EAGAIN && errno != EINTR)) break;
  }
  return FileDescriptor(static_cast<int>(fd));
}

// `devicePath` normalised against the current directory of the file system in force: the one place
// a device path is normalised for an open. Empty (errno set) when there is no file system or the path
// is refused.
std::string normalizedInForce(std::string_view devicePath) {
  const FileSystem* fileSystem = currentFileSystem();
  if (!fileSystem) {
    errno = ENOENT;
    return {};
  }
  std::string normalized = normalizeDevicePath(devicePath, fileSystem->currentDirectory);
  if (normalized.empty()) errno = EINVAL;
  return normalized;
}

// The root of the file system in force, opened, and `devicePath` normalised and made relative to
// it; no root (errno set) when there is no file system or the path is refused.
struct BeneathRoot {
  FileDescriptor root;
  std::string relative;
};
BeneathRoot beneathRoot(std::string_view devicePath) {
  const std::string normalized = normalizedInForce(devicePath);
  if (normalized.empty()) return {};
  FileDescriptor root(::open(currentFileSystem()->root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  return {std::move(root), normalized == "/" ? std::string(".") : normalized.substr(1)};
}

}  // namespace

FileDescriptor openBeneathRoot(std::string_view devicePath, int flags, mode_t mode) {
  const BeneathRoot path = beneathRoot(devicePath);
  if (!path.root) return FileDescriptor();
  return openInRoot(path.root.get(), path.relative, flags, mode);
}

FileDescriptor openDeviceFolder(std::string_view devicePath, bool make) {
  constexpr int kFolder = O_PATH | O_DIRECTORY;
  const BeneathRoot path = beneathRoot(devicePath);
  if (!path.root) return FileDescriptor();
  FileDescriptor folder = openInRoot(path.root.get(), path.relative, kFolder, 0);
  if (folder || errno != ENOENT || !make) return folder;
  // Down from the root, each missing folder is made in the one opened before it; the prefix is
  // then opened from the root again, so a link put in its place leads nowhere outside.
  folder = openInRoot(path.root.get(), ".", kFolder, 0);
  for (std::size_t start = 0; folder && start < path.relative.size();) {
    std::size_t end = path.relative.find('/', start);
    if (end == std::string::npos) end = path.relative.size();
    const std::string prefix = path.relative.substr(0, end);
    FileDescriptor next = openInRoot(path.root.get(), prefix, kFolder, 0);
    if (!next && errno == ENOENT) {
      const std::string name = path.relative.substr(start, end - start);
      if (::mkdirat(folder.get(), name.c_str(), 0777) != 0 && errno != EEXIST) return FileDescriptor();
      next = openInRoot(path.root.get(), prefix, kFolder, 0);
    }
    folder = std::move(next);
    start = end + 1;
  }
  return folder;
}

bool fileExistsAtPath(std::string_view devicePath) {
  return static_cast<bool>(openBeneathRoot(devicePath, O_PATH));
}

int openBeneathRootError() {
  const FileDescriptor root(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!root) return errno;
  return openInRoot(root.get(), ".", O_PATH | O_DIRECTORY, 0) ? 0 : errno;
}

std::vector<std::string> namesInFolder(int folder) {
  std::vector<std::string> names;
  FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable) return names;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(readable.get()), &::closedir);
  if (!listing) return names;
  readable.release();  // closed with the listing
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> listDeviceFolder(std::string_view devicePath) {
  const FileDescriptor folder = openDeviceFolder(devicePath, false);
  return folder ? namesInFolder(folder.get()) : std::vector<std::string>{};
}

std::optional<struct stat> DeviceFileEntry::status() const {
  struct stat info {};
  if (!folder || ::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return info;
}

DeviceFileEntry openDeviceFileEntry(std::string_view devicePath, bool makeFolders) {
  DeviceFileEntry entry;
  entry.path = normalizedInForce(devicePath);
  if (entry.path.empty() || entry.path == "/") {
    entry.error = entry.path.empty() ? errno : EINVAL;
    return entry;
  }
  const std::size_t slash = entry.path.rfind('/');
  entry.name = entry.path.substr(slash + 1);
  entry.folder = openDeviceFolder(entry.path.substr(0, slash + 1), makeFolders);
  if (!entry.folder) entry.error = errno;
  return entry;
}

}  // namespace foundation
