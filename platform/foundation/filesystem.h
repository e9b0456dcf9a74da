// Device paths. Every absolute path the system names ("/private/var/mobile/...") lives under the
// device's root folder on the host; a relative path is taken against the running process's
// current directory. The device installs the file system of the process that runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scoped_current.h"

namespace foundation {

struct FileSystem {
  std::filesystem::path root;          // host folder that stands for the device's "/"
  std::string currentDirectory = "/";  // device path
};

// The file system of the running process; null while none is installed.
const FileSystem* currentFileSystem();
void setCurrentFileSystem(const FileSystem* fileSystem);
namespace detail {
const FileSystem*& currentFileSystem();
}
// Installs a file system for the lifetime of the scope, restoring the one installed before.
using CurrentFileSystemScope = ScopedCurrent<const FileSystem, detail::currentFileSystem>;

// A device path with "." and ".." resolved and no trailing '/', taken against `currentDirectory`
// when relative; empty when it would leave "/" or holds a NUL.
std::string normalizeDevicePath(std::string_view path, std::string_view currentDirectory);

// Installs the file system of a device folder (current directory "/") for the scope's lifetime,
// restoring the one installed before: for work on a device's files outside any of its processes.
class FileSystemScope {
 public:
  explicit FileSystemScope(std::filesystem::path root) : fileSystem_{std::move(root), "/"} {}

 private:
  FileSystem fileSystem_;
  CurrentFileSystemScope installed_{&fileSystem_};
};

// The host path for a device path, after normalising "." and ".."; nothing when no file system is
// installed or the path would leave the root.
std::optional<std::filesystem::path> resolveDevicePath(std::string_view devicePath);
bool fileExistsAtPath(std::string_view devicePath);

}  // namespace foundation
