#include "platform/foundation/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/foundation/filesystem.h"

namespace foundation {

FileContent readOpenFile(const FileDescriptor& file, std::string room) {
  if (!file)
    return {errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed, {}, errno};
  const int fd = file.get();
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {ReadOutcome::Failed, {}, errno};
  if (!S_ISREG(info.st_mode)) return {ReadOutcome::Failed, {}, S_ISDIR(info.st_mode) ? EISDIR : 0};
  if (static_cast<std::uint64_t>(info.st_size) > kMaxReadFileSize) return {ReadOutcome::TooLarge, {}, EFBIG};
  // Read straight into the result, sized for the file, until its end: no further than one byte past
  // the cap should the file grow meanwhile.
  std::string bytes = std::move(room);
  std::size_t filled = 0;
  const auto size = static_cast<std::size_t>(info.st_size);
  bytes.resize(size + 1);
  for (;;) {
    if (filled > kMaxReadFileSize) return {ReadOutcome::TooLarge, {}, EFBIG};
    if (filled == bytes.size()) bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxReadFileSize + 1));
    const std::size_t wanted = bytes.size() - filled;
    const ssize_t count = ::read(fd, bytes.data() + filled, wanted);
    if (count < 0) {
      if (errno == EINTR) continue;
      return {ReadOutcome::Failed, {}, errno};
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
    // Asked for one byte more than the file holds and given just the file: that was its end.
    if (filled == size && static_cast<std::size_t>(count) < wanted) break;
  }
  bytes.resize(filled);
  return {ReadOutcome::Read, std::move(bytes)};
}

FileContent readDeviceFile(std::string_view devicePath, std::string room) {
  return readOpenFile(openBeneathRoot(devicePath, kReadFileFlags), std::move(room));
}

FileContent readDeviceFile(const DeviceFileEntry& entry, std::string room) {
  errno = entry.error;
  FileDescriptor file(
      entry.folder ? ::openat(entry.folder.get(), entry.name.c_str(), kReadFileFlags | O_NOFOLLOW) : -1);
  // ELOOP: a link stands at the name; it leads where it leads on the device.
  if (!file && errno == ELOOP) return readDeviceFile(entry.path, std::move(room));
  return readOpenFile(file, std::move(room));
}

std::string failureReason(const FileContent& content) {
  return content.error != 0 ? std::strerror(content.error) : "not a regular file";
}

}  // namespace foundation
