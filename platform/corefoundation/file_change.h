// The one way the device changes a property list file that other writers change too (the store's
// domains, the switch list): under the file's lock (a lock file "NAME.lock" beside it) the file is
// read again through the folder the lock was taken in; content that cannot be read as the file's
// kind, whatever the reason (not a property list, larger than the reading cap, the wrong kind at
// its top), is kept aside as "NAME.unreadable-N" with one line on the standard error saying so;
// only then is the file replaced whole. Content that could not be read at all (no right to, a
// folder in its place) is never written over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/corefoundation/file_lock.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/filesystem.h"

namespace corefoundation {

// Opens the folder of the device file at `devicePath` beneath the device's root, made where
// missing, and takes the file's lock there. The lock, the temporary, the rename and the copy kept
// aside are then made in that open folder: a link put in place of a folder on the way while the
// lock is held cannot lead them out of the device. Nothing, or why not ("cannot make its folder:
// REASON", "cannot lock it: REASON").
std::optional<std::string> lockDeviceFile(std::string_view devicePath, foundation::DeviceFileEntry& file,
                                          std::optional<FileLock>& lock);

struct FileChange {
  // Who says where unreadable content is kept, and the file's device path, for that line:
  // "SPEAKER: PATH cannot be read; its content is kept in PATH.unreadable-N".
  std::string_view speaker;
  std::string_view devicePath;
  // Takes the stored bytes as the base of the change; false when they cannot be read as the file's
  // kind.
  std::function<bool(std::string bytes)> takeBase;
  // The new content: the change made on the base taken, or on nothing when the file was missing or
  // kept aside. Nothing when it cannot be written as a property list the device reads.
  std::function<std::optional<std::string>()> newContent;
};

// What a change did: `failure` says why it was not made; else `content` is now in place.
struct FileChangeOutcome {
  std::optional<std::string> failure;
  std::string content;
};

// Makes `change` to the file at `file`, whose lock the caller holds. `known` is the file's content
// as last read or written under that same lock, when the caller has it: nobody else wrote the file
// since, so it is not read again.
FileChangeOutcome changeLockedFile(const foundation::DeviceFileEntry& file, const FileChange& change,
                                   const foundation::FileContent* known = nullptr);

}  // namespace corefoundation
