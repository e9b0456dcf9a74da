#include "tools/startup_checks.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/foundation/filesystem.h"

namespace device_tool {

std::string checkFileSystemSupport() {
  const int error = foundation::openBeneathRootError();
  if (error == 0) return {};
  return std::string("this system refuses openat2 (") + std::strerror(error) +
         "); the device needs it to keep its files inside its folder: Linux 5.6 or later, and no seccomp "
         "filter (a container's) that refuses it";
}

std::string prepareDeviceRoot(const std::filesystem::path& root) {
  if (root.empty()) return "--root needs a folder name";
  const std::string name = "--root " + root.string();
  std::error_code error;
  if (std::filesystem::exists(root, error) && !std::filesystem::is_directory(root, error))
    return name + ": not a folder";
  std::filesystem::create_directories(root, error);
  if (error) return name + ": cannot make the folder: " + error.message();
  // Writable only if a file can be made in it: the store and the installed files go there. The probe
  // is a file without a name, so a run killed while it checks leaves nothing behind.
  const foundation::FileDescriptor unnamed(::open(root.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (unnamed) return {};
  // A file system that makes no unnamed files (EOPNOTSUPP; EISDIR from a kernel that does not know
  // the flag) is probed with a named file, removed at once: only a kill between the two calls can
  // leave it.
  if (errno != EOPNOTSUPP && errno != EISDIR)
    return name + ": cannot write in the folder: " + std::strerror(errno);
  std::string probe = (root / ".velumo-write-test-XXXXXX").string();
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return name + ": cannot write in the folder: " + std::strerror(errno);
  ::unlink(probe.c_str());
  ::close(fd);
  return {};
}

std::string openScenarioFile(const std::filesystem::path& path, std::ifstream& file) {
  const std::string name = "scenario " + path.string();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return name + ": a folder, not a file";
  file.open(path);
  if (!file) return name + ": cannot read it: " + std::strerror(errno);
  return {};
}

}  // namespace device_tool
