// The one way the stand-ins read a whole file of the device (the store, property lists, strings
// tables, row lists): regular files only, and never waiting. A folder, FIFO, socket or device node
// where a file belongs reads as unreadable, so a bad file cannot stop or hang a process.
#pragma once

#include <filesystem>
#include <string>

namespace foundation {

enum class ReadOutcome { Read, Missing, Failed };

struct FileContent {
  ReadOutcome outcome;
  std::string bytes;  // when Read
  int error = 0;      // when Failed: the errno that says why; 0 for a FIFO, socket or device node
};

// The whole file; Missing when nothing is there, Failed for anything but a readable regular file.
// `room` is a string whose storage the bytes may take (a reader that reads again and again hands
// back the last content's bytes, and no new room is asked for).
FileContent readRegularFile(const std::filesystem::path& hostPath, std::string room = {});

// Why a read failed, for messages: "Is a directory", "Permission denied", "not a regular file".
std::string failureReason(const FileContent& content);

}  // namespace foundation
