#include "platform/device/file_installer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/corefoundation/file_replace.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/filesystem.h"

namespace device {

namespace {

// The lock file, in the device folder's root, that an installer holds while it installs.
constexpr const char* kInstallLockName = ".install.lock";

// Whether a regular file (not a link) stands at the entry holding exactly `content`, read through
// the entry's folder.
bool holdsExactly(const foundation::DeviceFileEntry& entry, std::string_view content) {
  const std::optional<struct stat> status = entry.status();
  if (!status || !S_ISREG(status->st_mode) || static_cast<std::size_t>(status->st_size) != content.size())
    return false;
  const foundation::FileContent present = foundation::readDeviceFile(entry);
  return present.outcome == foundation::ReadOutcome::Read && present.bytes == content;
}

}  // namespace

FileInstaller::FileInstaller(std::filesystem::path root) : root_(std::move(root)) {
  foundation::FileSystemScope scope(root_);
  const foundation::FileDescriptor folder = foundation::openDeviceFolder("/", false);
  if (folder) lock_.emplace(folder.get(), kInstallLockName);
  if (lock_ && !lock_->held()) lock_.reset();
}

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

void FileInstaller::install(std::string_view devicePath, std::string_view content, WhenPresent whenPresent) {
  if (!failure_.empty()) return;
  foundation::FileSystemScope scope(root_);
  // The folder is opened beneath the root, made where missing; the file is a name in it, so a link
  // in its place is replaced by the rename, never followed.
  const foundation::DeviceFileEntry entry = foundation::openDeviceFileEntry(devicePath, true);
  if (!entry.folder) return fail(devicePath, std::strerror(entry.error));
  removeStaleTemporaries(entry);
  if (whenPresent == WhenPresent::Keep && foundation::fileExistsAtPath(entry.path)) return;
  if (whenPresent == WhenPresent::Compare && holdsExactly(entry, content)) return;
  if (!corefoundation::replaceFileAtomically(entry.folder.get(), entry.name, content,
                                             corefoundation::Flush::No))
    fail(devicePath, std::strerror(errno));
}

void FileInstaller::removeStaleTemporaries(const foundation::DeviceFileEntry& entry) {
  if (!lock_) return;  // another device may be writing them
  const std::string folderPath = entry.path.substr(0, entry.path.rfind('/') + 1);
  auto [found, first] = temporaries_.try_emplace(folderPath);
  if (first) found->second = corefoundation::temporariesIn(entry.folder.get());
  std::erase_if(found->second, [&](const std::string& temporary) {
    if (!corefoundation::isTemporaryOf(temporary, entry.name)) return false;
    ::unlinkat(entry.folder.get(), temporary.c_str(), 0);
    return true;
  });
}

void FileInstaller::fail(std::string_view devicePath, const std::string& reason) {
  failure_ = std::string(devicePath) + ": " + reason;
}

}  // namespace device
