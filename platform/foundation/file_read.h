// The one way the stand-ins read a whole file of the device (the store, property lists, strings
// tables, row lists): regular files only, and never waiting. A folder, FIFO, socket or device node
// where a file belongs reads as unreadable, so a bad file cannot stop or hang a process, and so does
// a file far larger than any such file, which is never read.
#pragma once

#include <fcntl.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"

namespace foundation {

// The store and the lists the system reads are some kilobytes; a file past 64 MiB, thousands of
// times the largest of them, is not one of them, and reading it whole could exhaust the memory.
inline constexpr std::uint64_t kMaxReadFileSize = std::uint64_t{64} << 20;

// TooLarge: a regular file past kMaxReadFileSize; its content is not read (a file kept as
// unreadable, as one that is not a property list is).
enum class ReadOutcome { Read, Missing, Failed, TooLarge };

struct FileContent {
  ReadOutcome outcome;
  std::string bytes;  // when Read
  int error = 0;      // when Failed: the errno that says why; 0 for a FIFO, socket or device node;
                      // EFBIG when TooLarge
};

// How a file to be read whole is opened. O_NONBLOCK: opening a FIFO with no writer would otherwise
// wait forever; the type is checked before any read.
inline constexpr int kReadFileFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The whole of a file opened with kReadFileFlags; Missing when the open found nothing there (errno
// ENOENT or ENOTDIR after an open that failed), TooLarge for a regular file past the cap, Failed for
// anything but a readable regular file.
// `room` is a string whose storage the bytes may take (a reader that reads again and again hands
// back the last content's bytes, and no new room is asked for).
FileContent readOpenFile(const FileDescriptor& file, std::string room = {});
// The same for a device path of the file system in force, opened beneath the device's root
// (openBeneathRoot): a link on the way resolves as on the device, never to a file outside it.
// Missing when no file system is installed; Failed (EINVAL) for a path that leaves "/".
FileContent readDeviceFile(std::string_view devicePath, std::string room = {});
// The same for the file at an entry, opened in the entry's folder (never walking the path again);
// a link standing at the name is followed beneath the root, as a device path's link is. Failed, with
// the entry's error, when its folder is not open.
struct DeviceFileEntry;
FileContent readDeviceFile(const DeviceFileEntry& entry, std::string room = {});

// Why a read failed, for messages: "Is a directory", "Permission denied", "not a regular file".
std::string failureReason(const FileContent& content);

}  // namespace foundation
