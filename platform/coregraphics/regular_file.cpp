/*
 * Keeps a descriptor only after fstat shows a regular file, then reads at explicit offsets, so no
 * read depends on where an earlier one stopped.
 */
#include "platform/coregraphics/regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace coregraphics {

RegularFileReader::RegularFileReader(FileDescriptor file) {
  struct stat info {};
  if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  file_ = std::move(file);
  size_ = static_cast<std::uint64_t>(info.st_size);
}

bool RegularFileReader::readAt(std::uint8_t* into, std::size_t size, std::uint64_t offset) const {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count =
        ::pread(file_.get(), into + filled, size - filled, static_cast<off_t>(offset + filled));
    // A signal before any byte arrived is no failure; the same range is asked for again.
    if (count < 0 && errno == EINTR) continue;
    // Zero means the file's end; without this the loop would never finish.
    if (count <= 0) return false;
    filled += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace coregraphics
