// How a booting device puts the files compiled into the program into its folder. Paths resolve
// inside the folder as the device resolves its own (no link leads out of it). Each file is
// written beside its place and renamed into it, so a reader (another device on the same folder
// too) finds the old file or the new one, never a missing or partial one, and a file that already
// holds what it should is not touched at all. The new files are flushed to disk before any is
// renamed, all with one flush of their file system, so a power cut leaves none standing empty (a
// flush of each file and folder would cost a first boot tens of milliseconds more). The first file that
// cannot be installed is kept with its reason, and nothing more is installed: a device with half its files
// must not run.
//
// An installer holds a lock on the device folder for its lifetime, so a second device booting on
// the same folder installs after it; under the lock, the temporaries that an install killed part
// way left beside a file are removed when that file comes up (never one a live writer holds).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/corefoundation/file_lock.h"
#include "platform/corefoundation/file_replace.h"
#include "platform/foundation/embedded_file.h"
#include "platform/foundation/filesystem.h"

namespace device {

class FileInstaller {
 public:
  // Waits for the lock on the device folder `root` (where it cannot be taken, a folder that cannot
  // be written, files are still installed where they can be, and no temporary is removed).
  explicit FileInstaller(std::filesystem::path root);

  // Writes `content` at `devicePath` (absolute) where nothing stands there yet; a file there is kept,
  // whatever it holds (a file changed on the device stays changed).
  void installWhereMissing(std::string_view devicePath, std::string_view content);
  void installWhereMissing(std::span<const foundation::EmbeddedFile> files);
  // Makes the file at `devicePath` hold `content`: left alone when it does, replaced when it holds
  // anything else or is not a regular file.
  void installExactly(std::string_view devicePath, std::string_view content);
  // Puts the files written so far in place: their file system flushed once for them all, then the
  // renames, then the folders flushed. What is not finished when the installer ends is finished then.
  void finish();
  ~FileInstaller();

  // "DEVICE-PATH: REASON" for the first file that could not be installed; empty while all were.
  const std::string& failure() const { return failure_; }

 private:
  enum class WhenPresent { Keep, Compare };
  // A file written beside its place, waiting for the flush before it is renamed into it.
  struct Waiting {
    std::string devicePath;
    corefoundation::FileReplacement replacement;
  };
  void install(std::string_view devicePath, std::string_view content, WhenPresent whenPresent);
  int tryInstall(std::string_view devicePath, std::string_view content, WhenPresent whenPresent);
  void fail(std::string_view devicePath, const std::string& reason);
  void removeStaleTemporaries(const foundation::DeviceFileEntry& entry);
  int folderOf(foundation::DeviceFileEntry& entry);
  std::vector<foundation::FileDescriptor> oneFolderPerFileSystem() const;

  std::filesystem::path root_;
  std::optional<corefoundation::FileLock> lock_;
  // The temporaries found in each folder (by device path) the installer has looked in, read once and
  // removed as their files come up.
  std::map<std::string, std::vector<std::string>, std::less<>> temporaries_;
  // The folders (by device path) of the waiting files, open while they wait.
  std::map<std::string, foundation::FileDescriptor, std::less<>> folders_;
  std::vector<Waiting> waiting_;
  std::size_t maxWaiting_ = 256;
  std::string failure_;
};

}  // namespace device
