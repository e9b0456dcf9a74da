// A regular file opened for reading by the image readers: one descriptor answers for the file's
// type, its size and its bytes, so what is checked is what is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/file_descriptor.h"

namespace coregraphics {

class RegularFileReader {
 public:
  // Not open when nothing can be opened at the host path or it is not a regular file (a FIFO
  // without a writer does not hold the open).
  explicit RegularFileReader(const std::filesystem::path& hostPath);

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
