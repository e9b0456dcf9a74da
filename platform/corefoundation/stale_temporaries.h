// The temporaries of the device's whole-file replacements, and the one cleaner of those that killed
// writers left behind.
//
// A temporary is named ".tmp-<hash of the target's name>-<six letters or digits>", and its writer
// holds an exclusive flock on it from the moment it exists until it is renamed or removed. A
// temporary of that exact shape that nobody holds is one a killed writer left, and only such a one
// is ever removed: a writer on another device sharing the folder keeps its own, and a file a person
// put there (whatever its name) is never taken for one.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace corefoundation {

// ".tmp-<hash>-": what every temporary of the file `name` starts with; six letters or digits follow.
std::string temporaryPrefixOf(std::string_view name);
inline constexpr std::string_view kTemporaryLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::size_t kTemporaryRandomLetters = 6;

// Whether `temporary` has the exact shape of a temporary of the file `name`.
bool isTemporaryOf(std::string_view temporary, std::string_view name);

// Removes the temporaries of a file that its killed writers left, among those found in its folder
// when the cleaner first met the folder: a killed writer's temporary is litter, not a fault, so a
// write need not look through a folder of thousands of files each time. Each folder's names are read
// once, so clearing the hundreds of files of a boot stays linear. Every replacement of a device file
// goes through one: the process's own, or one an installer keeps for its boot.
class StaleTemporaryCleaner {
 public:
  // Clears the stale temporaries of the file `name` in the open folder (none are left to clear when
  // this cleaner did so already).
  void clear(int folder, const std::string& name);

  // The process's own cleaner. A child process forked from this one starts afresh and looks once
  // more for itself.
  static StaleTemporaryCleaner& ofProcess();

 private:
  // A folder is known by its device and inode, and by its birth time where the file system keeps
  // one, so a folder made again in the place of one removed (which may get its inode) is new.
  using FolderIdentity = std::tuple<unsigned, unsigned, std::uint64_t, std::int64_t, std::uint32_t>;

  std::mutex mutex_;
  // Of each folder met, the temporaries found when it was read and not cleared since.
  std::map<FolderIdentity, std::vector<std::string>> folders_;
  int owner_ = 0;  // the process the state was gathered in
};

}  // namespace corefoundation
