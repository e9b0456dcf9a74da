// How a booting device puts the files compiled into the program into its folder. Paths resolve
// inside the folder as the device resolves its own (no link leads out of it). Each file is
// written beside its place and renamed into it, so a reader (another device on the same folder
// too) finds the old file or the new one, never a missing or partial one, and a file that already
// holds what it should is not touched at all. On a device whose files are flushed (a kept one), each
// new file is flushed to disk before any is renamed, so a power cut leaves none standing empty, and
// each folder a rename was made in is flushed after; nothing else on the disk is flushed, so the
// boot never waits for other programs' writes. A device removed at the end of its run flushes
// nothing. The first file that cannot be installed is kept with its reason, and nothing more is
// installed: a device with half its files must not run.
//
// An installer holds a lock on the device folder for its lifetime, so a second device booting on
// the same folder installs after it; under the lock, the temporaries that an install killed part
// way left beside a file are removed when that file comes up (never one a live writer holds), by a
// cleaner of the installer's own: each boot clears them.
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
#include "platform/corefoundation/stale_temporaries.h"
#include "platform/foundation/embedded_file.h"
#include "platform/foundation/filesystem.h"

namespace device {

class FileInstaller {
 public:
  // Waits for the lock on the device folder `root` (where it cannot be taken, a folder that cannot
  // be written, files are still installed where they can be).
  explicit FileInstaller(std::filesystem::path root,
                         foundation::Durability durability = foundation::Durability::Flushed);

  // Writes `content` at `devicePath` (absolute) where nothing stands there yet; a file there is kept,
  // whatever it holds (a file changed on the device stays changed).
  void installWhereMissing(std::string_view devicePath, std::string_view content);
  void installWhereMissing(std::span<const foundation::EmbeddedFile> files);
  // Makes the file at `devicePath` hold `content`: left alone when it does, replaced when it holds
  // anything else or is not a regular file.
  void installExactly(std::string_view devicePath, std::string_view content);
  // Puts the files written so far in place: each flushed, then the renames, then their folders
  // flushed (the flushes where the durability asks for them). What is not finished when the
  // installer ends is finished then.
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
  int folderOf(foundation::DeviceFileEntry& entry);

  std::filesystem::path root_;
  foundation::Durability durability_;
  std::optional<corefoundation::FileLock> lock_;
  corefoundation::StaleTemporaryCleaner cleaner_;
  // The folders (by device path) of the waiting files, open while they wait.
  std::map<std::string, foundation::FileDescriptor, std::less<>> folders_;
  std::vector<Waiting> waiting_;
  std::size_t maxWaiting_ = 256;
  std::string failure_;
};

}  // namespace device
