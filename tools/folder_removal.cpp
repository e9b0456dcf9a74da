#include "tools/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace device_tool {

namespace {

// Removes `name` in the folder open as `at` (AT_FDCWD: a path) and, when it is a folder, all it
// holds first. Each level keeps a small buffer on the stack: a handler runs on the stack it interrupts.
int removeEntry(int at, const char* name) {
  if (::unlinkat(at, name, 0) == 0 || errno == ENOENT) return 0;
  if (errno != EISDIR) return errno;
  const int folder = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return errno;
  int failure = 0;
  alignas(dirent64) char entries[1024];
  for (;;) {
    const ssize_t size = ::getdents64(folder, entries, sizeof entries);
    if (size <= 0) {
      if (size < 0) failure = errno;
      break;
    }
    for (ssize_t offset = 0; offset < size;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + offset);
      offset += entry->d_reclen;
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      const int error = removeEntry(folder, entry->d_name);
      if (error && !failure) failure = error;
    }
  }
  ::close(folder);
  if (::unlinkat(at, name, AT_REMOVEDIR) != 0 && errno != ENOENT && !failure) failure = errno;
  return failure;
}

}  // namespace

int removeFolderTree(const char* path) {
  const int savedErrno = errno;
  const int failure = removeEntry(AT_FDCWD, path);
  errno = savedErrno;
  return failure;
}

}  // namespace device_tool
