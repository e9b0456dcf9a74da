// Device paths. Every absolute path the system names ("/private/var/mobile/...") lives under the
// device's root folder on the host; a relative path is taken against the running process's
// current directory. The device installs the file system of the process that runs.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/scoped_current.h"

namespace foundation {

// Whether a device's files are flushed to the disk as they are written, so that they outlive a crash
// of the machine. A device kept between runs needs it; one removed at the end of its run does not
// (its files cannot outlive it), so it flushes nothing, and no write of it waits for the disk.
enum class Durability { Flushed, NotFlushed };

struct FileSystem {
  std::filesystem::path root;          // host folder that stands for the device's "/"
  std::string currentDirectory = "/";  // device path
  Durability durability = Durability::Flushed;
};

// The file system of the running process; null while none is installed.
const FileSystem* currentFileSystem();
void setCurrentFileSystem(const FileSystem* fileSystem);
namespace detail {
const FileSystem*& currentFileSystem();
}
// Installs a file system for the lifetime of the scope, restoring the one installed before.
using CurrentFileSystemScope = ScopedCurrent<const FileSystem, detail::currentFileSystem>;
// The durability of the file system in force; Flushed while none is installed.
Durability currentDurability();

// A device path with "." and ".." resolved and no trailing '/', taken against `currentDirectory`
// when relative; empty when it would leave "/" or holds a NUL.
std::string normalizeDevicePath(std::string_view path, std::string_view currentDirectory);

// Installs the file system of a device folder (current directory "/") for the scope's lifetime,
// restoring the one installed before: for work on a device's files outside any of its processes.
class FileSystemScope {
 public:
  explicit FileSystemScope(std::filesystem::path root, Durability durability = Durability::Flushed)
      : fileSystem_{std::move(root), "/", durability} {}

 private:
  FileSystem fileSystem_;
  CurrentFileSystemScope installed_{&fileSystem_};
};

// The platform's one owner of descriptors (platform/file_descriptor.h).
using FileDescriptor = ::FileDescriptor;

// Opens a device path of the file system in force (as open(2) with `flags` and `mode`) resolving
// it beneath the root as the device does: every part, `..` and symbolic link is taken inside the
// device, a link's absolute target from the device's "/", so neither a link (dangling or not) nor
// a part swapped for one while the open runs leads out of the root. -1 with errno set on failure;
// ENOENT when no file system is installed, EINVAL for a path that leaves "/" or holds a NUL.
FileDescriptor openBeneathRoot(std::string_view devicePath, int flags, mode_t mode = 0);

// Whether anything is at a device path, a link on the way and at its end followed beneath the root.
// What stands at an entry's own name, its link not followed, is DeviceFileEntry::status.
bool fileExistsAtPath(std::string_view devicePath);

// 0 when this system opens files beneath a folder as the device needs (openat2 with
// RESOLVE_IN_ROOT: Linux 5.6 or later, not refused by a seccomp filter), else the errno it refuses
// with (ENOSYS, EPERM).
int openBeneathRootError();

// The folder at a device path, opened beneath the root as openBeneathRoot does; when `make`, the
// missing folders on the way are made, each inside the folder opened before it.
FileDescriptor openDeviceFolder(std::string_view devicePath, bool make);

// The names in an open folder (opened with O_PATH or not), read with the plain directory calls, in no
// order and without "." and ".."; none when it cannot be read.
std::vector<std::string> namesInFolder(int folder);
// The names in the folder at a device path, opened beneath the root, in no order and without "."
// and ".."; none when it cannot be opened.
std::vector<std::string> listDeviceFolder(std::string_view devicePath);

// A file of the device as a name in its folder, the folder opened beneath the root as
// openDeviceFolder does: for reading, replacing or removing the file itself with the calls that
// take a folder and a name (openat, renameat, unlinkat, ...), never following a link that stands in
// its place and never walking the path again.
struct DeviceFileEntry {
  FileDescriptor folder;  // not open when the folder could not be reached: `error` says why
  std::string name;
  std::string path;  // the file's device path, normalised
  int error = 0;
  // What stands at the name, a link not followed; nothing when nothing is there or the folder is
  // not open.
  std::optional<struct stat> status() const;
};
// The entry of a device path that names a file; the folder is not open, with error EINVAL, for "/"
// or a path that leaves it. Missing folders on the way are made when `makeFolders`.
DeviceFileEntry openDeviceFileEntry(std::string_view devicePath, bool makeFolders);

}  // namespace foundation
