#include "platform/device/file_installer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/corefoundation/file_replace.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/filesystem.h"

namespace device {

namespace {

// Whether a regular file (not a link) stands at `host` holding exactly `content`.
bool holdsExactly(const std::filesystem::path& host, std::string_view content) {
  struct stat info {};
  if (::lstat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) != content.size())
    return false;
  const foundation::FileContent present = foundation::readRegularFile(host);
  return present.outcome == foundation::ReadOutcome::Read && present.bytes == content;
}

}  // namespace

void FileInstaller::installWhereMissing(std::string_view devicePath, std::string_view content) {
  install(devicePath, content, WhenPresent::Keep);
}

void FileInstaller::installWhereMissing(std::span<const foundation::EmbeddedFile> files) {
  for (const foundation::EmbeddedFile& file : files)
    installWhereMissing(file.devicePath, {reinterpret_cast<const char*>(file.bytes), file.size});
}

void FileInstaller::installExactly(std::string_view devicePath, std::string_view content) {
  install(devicePath, content, WhenPresent::Compare);
}

std::optional<std::filesystem::path> FileInstaller::hostPath(std::string_view devicePath) const {
  foundation::FileSystemScope scope(root_);
  return foundation::resolveDevicePath(devicePath);
}

void FileInstaller::fail(std::string_view devicePath, const std::string& reason) {
  failure_ = std::string(devicePath) + ": " + reason;
}

void FileInstaller::install(std::string_view devicePath, std::string_view content, WhenPresent whenPresent) {
  if (!failure_.empty()) return;
  // The folder is resolved beneath the root; the file's own name is never followed, as the rename
  // below replaces whatever stands there, a link included.
  const std::size_t slash = devicePath.rfind('/');
  const std::string_view folderPath = slash == 0 ? "/" : devicePath.substr(0, slash);
  const std::string name(devicePath.substr(slash + 1));
  constexpr const char* kOutside = "leads out of the device";
  std::optional<std::filesystem::path> folder = hostPath(folderPath);
  if (!folder) return fail(devicePath, kOutside);
  const std::filesystem::path host = *folder / name;
  std::error_code error;
  if (whenPresent == WhenPresent::Keep ? std::filesystem::exists(host, error) : holdsExactly(host, content))
    return;
  std::filesystem::create_directories(*folder, error);
  if (error) return fail(devicePath, error.message());
  // Resolved again once the folders exist, so a link planted on the way is caught.
  folder = hostPath(folderPath);
  if (!folder) return fail(devicePath, kOutside);
  if (!corefoundation::replaceFileAtomically(*folder / name, content, corefoundation::Flush::No))
    fail(devicePath, std::strerror(errno));
}

}  // namespace device
