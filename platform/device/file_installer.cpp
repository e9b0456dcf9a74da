#include "platform/device/file_installer.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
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

// The device path of the entry's folder, with its closing "/": what the installer keys a folder on.
std::string folderPathOf(const foundation::DeviceFileEntry& entry) {
  return entry.path.substr(0, entry.path.rfind('/') + 1);
}

}  // namespace

FileInstaller::FileInstaller(std::filesystem::path root, foundation::Durability durability)
    : root_(std::move(root)), durability_(durability) {
  // A quarter of the descriptors the process may open, for the temporaries and their folders.
  struct rlimit files {};
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
    maxWaiting_ = std::clamp<std::size_t>(files.rlim_cur / 4, 1, maxWaiting_);
  const foundation::FileSystemScope scope(root_, durability_);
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

FileInstaller::~FileInstaller() {
  finish();
}

void FileInstaller::install(std::string_view devicePath, std::string_view content, WhenPresent whenPresent) {
  // Each waiting file holds its temporary open: so many wait at a time as leave the process room
  // for the rest of its work, and where it may open no more all the same, the waiting ones are put
  // in place first and the file is tried again.
  if (waiting_.size() >= maxWaiting_) finish();
  if (!failure_.empty()) return;
  const foundation::FileSystemScope scope(root_, durability_);
  int error = tryInstall(devicePath, content, whenPresent);
  if ((error == EMFILE || error == ENFILE) && !waiting_.empty()) {
    finish();
    if (!failure_.empty()) return;
    error = tryInstall(devicePath, content, whenPresent);
  }
  if (error != 0) fail(devicePath, std::strerror(error));
}

int FileInstaller::tryInstall(std::string_view devicePath, std::string_view content,
                              WhenPresent whenPresent) {
  // The folder is opened beneath the root, made where missing; the file is a name in it, so a link
  // in its place is replaced by the rename, never followed.
  foundation::DeviceFileEntry entry = foundation::openDeviceFileEntry(devicePath, true);
  if (!entry.folder) return entry.error;
  // A file kept as it is may still have temporaries a killed install left beside it.
  cleaner_.clear(entry.folder.get(), entry.name);
  // A file already waiting to be put in place stands there as far as this install is concerned.
  const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const Waiting& file) { return file.devicePath == entry.path; });
  if (whenPresent == WhenPresent::Keep &&
      (waiting != waiting_.end() || foundation::fileExistsAtPath(entry.path)))
    return 0;
  if (whenPresent == WhenPresent::Compare && waiting == waiting_.end() && holdsExactly(entry, content))
    return 0;
  if (waiting != waiting_.end()) waiting_.erase(waiting);  // the later content is the one put in place
  std::optional<corefoundation::FileReplacement> replacement =
      corefoundation::FileReplacement::write(folderOf(entry), entry.name, content, cleaner_);
  if (!replacement) return errno;
  waiting_.push_back({entry.path, std::move(*replacement)});
  return 0;
}

int FileInstaller::folderOf(foundation::DeviceFileEntry& entry) {
  auto [found, first] = folders_.try_emplace(folderPathOf(entry));
  if (first) found->second = std::move(entry.folder);
  return found->second.get();
}

void FileInstaller::finish() {
  if (waiting_.empty()) return;
  const foundation::FileSystemScope scope(root_, durability_);
  // Every file's content is on the disk before any of them takes its place.
  for (Waiting& file : waiting_)
    if (!file.replacement.flush())
      return fail(file.devicePath, std::string("cannot flush it to disk: ") + std::strerror(errno));
  for (Waiting& file : waiting_)
    if (!file.replacement.putInPlace()) return fail(file.devicePath, std::strerror(errno));
  // The renames are durable once their folders are flushed.
  for (const auto& [path, folder] : folders_) corefoundation::flushFolder(folder.get());
  waiting_.clear();
  folders_.clear();
}

void FileInstaller::fail(std::string_view devicePath, const std::string& reason) {
  failure_ = std::string(devicePath) + ": " + reason;
  waiting_.clear();  // their temporaries go with them: nothing of a failed install is put in place
  folders_.clear();
}

}  // namespace device
