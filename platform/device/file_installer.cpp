#include "platform/device/file_installer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/corefoundation/file_replace.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/filesystem.h"

namespace device {

namespace {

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
  if (whenPresent == WhenPresent::Keep && foundation::fileExistsAtPath(devicePath)) return;
  // The folder is opened beneath the root, made where missing; the file is a name in it, so a link
  // in its place is replaced by the rename, never followed.
  const foundation::DeviceFileEntry entry = foundation::openDeviceFileEntry(devicePath, true);
  if (!entry.folder) return fail(devicePath, std::strerror(entry.error));
  if (whenPresent == WhenPresent::Compare && holdsExactly(entry, content)) return;
  if (!corefoundation::replaceFileAtomically(entry.folder.get(), entry.name, content,
                                             corefoundation::Flush::No))
    fail(devicePath, std::strerror(errno));
}

void FileInstaller::fail(std::string_view devicePath, const std::string& reason) {
  failure_ = std::string(devicePath) + ": " + reason;
}

}  // namespace device
