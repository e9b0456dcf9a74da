// A file opened for reading by the image readers, held only when it is a regular file: one descriptor
// answers for the file's type, its size and its bytes, so what is checked is what is read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file_descriptor.h"

namespace coregraphics {

class RegularFileReader {
 public:
  // Takes an opened file (opened O_NONBLOCK, so a FIFO without a writer did not hold the open); not
  // open when `file` is not open or not a regular file.
  explicit RegularFileReader(FileDescriptor file);

  explicit operator bool() const { return static_cast<bool>(file_); }
  // The size the file had when it was opened.
  std::uint64_t size() const { return size_; }
  // Exactly `size` bytes at `offset`; false at the file's end or on an error.
  bool readAt(std::uint8_t* into, std::size_t size, std::uint64_t offset) const;

 private:
  FileDescriptor file_;
  std::uint64_t size_ = 0;
};

}  // namespace coregraphics
