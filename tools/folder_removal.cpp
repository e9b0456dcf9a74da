#include "tools/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat
#include <cstring>
#include <initializer_list>

namespace device_tool {

namespace {

// Opens the folder `name` of the folder open as `folder` only where it stands and only on the same
// file system: a link put in its place is not followed, and a file system mounted on it (a bind
// mount of a person's folder, say) is not entered but refused with EXDEV, so the removal never
// empties what was not made in the device folder.
int openFolderIn(int folder, const char* name) {
  open_how how{};
  how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
  for (;;) {
    const long opened = ::syscall(SYS_openat2, folder, name, &how, sizeof how);
    // EAGAIN: a rename or a mount ran during the walk, and the kernel asks to walk again.
    if (opened >= 0 || (errno != EAGAIN && errno != EINTR)) return static_cast<int>(opened);
  }
}

// Entries read at a time; two folders are read at once, each with a buffer of its own.
constexpr std::size_t kEntriesBuffer = 2048;

// The folder at the top being emptied, the first failure seen in the current pass over it, and
// whether that pass removed or moved anything.
struct Removal {
  int top = -1;
  int failure = 0;
  bool progressed = false;
  unsigned long long nextName = 0;

  void fail(int error) {
    if (!failure) failure = error;
  }
};

// Calls `each(name, type)` for every entry of the folder open as `folder` but "." and "..", read
// from the folder's current position. False when it cannot be read (the error is noted).
template <typename Each>
bool forEachEntry(Removal& removal, int folder, Each each) {
  alignas(dirent64) char entries[kEntriesBuffer];
  for (;;) {
    const ssize_t size = ::getdents64(folder, entries, sizeof entries);
    if (size == 0) return true;
    if (size < 0) {
      removal.fail(errno);
      return false;
    }
    for (ssize_t offset = 0; offset < size;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + offset);
      offset += entry->d_reclen;
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      each(entry->d_name, entry->d_type);
    }
  }
}

// Removes `name` in `folder` when it is a file, a link or an empty folder: 0 when it is gone, else
// the errno (ENOTEMPTY for a folder that holds something). `type` is what the listing said it was.
int removeEntry(int folder, const char* name, unsigned char type) {
  if (type != DT_DIR) {
    if (::unlinkat(folder, name, 0) == 0 || errno == ENOENT) return 0;
    if (errno != EISDIR) return errno;
  }
  if (::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return 0;
  if (errno == ENOTDIR) {  // a folder replaced by a file or a link since it was listed
    if (::unlinkat(folder, name, 0) == 0 || errno == ENOENT) return 0;
    return errno;
  }
  return errno == EEXIST ? ENOTEMPTY : errno;
}

// A name for an entry moved into the top folder: ".removing-N", written without the C library's
// formatting, which a signal handler may not call.
void movedName(unsigned long long number, char (&name)[32]) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number);
  constexpr char kPrefix[] = ".removing-";
  std::memcpy(name, kPrefix, sizeof kPrefix - 1);
  int at = sizeof kPrefix - 1;
  while (count) name[at++] = digits[--count];
  name[at] = '\0';
}

// Moves the folder `name` (one that holds something) from `folder` into the top folder, under a
// name of its own there. A name already taken by a file or a folder that holds something is
// refused by the system, and the next is tried; one taken by an empty folder is replaced, which
// removes nothing that was not to be removed.
int moveToTop(Removal& removal, int folder, const char* name) {
  char newName[32];
  for (;;) {
    movedName(removal.nextName++, newName);
    if (::renameat(folder, name, removal.top, newName) == 0 || errno == ENOENT) return 0;
    if (errno != EEXIST && errno != ENOTEMPTY && errno != ENOTDIR && errno != EISDIR) return errno;
  }
}

// Empties the folder `name` of the top folder one level down: what it holds is removed, and the
// folders in it that hold something are moved up into the top folder, to be emptied the same way
// in their turn. So however deep the tree, two folders are open at a time and no stack grows
// with its depth, and nothing is opened but the top folder and what stands in it.
void emptyFolderInTop(Removal& removal, const char* name) {
  const int folder = openFolderIn(removal.top, name);
  if (folder < 0) {
    // Gone, or replaced by something that is not a folder, which the caller removes. A file system
    // mounted on it since it was found not empty (EXDEV) stays, and so does the folder.
    if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) removal.fail(errno);
    return;
  }
  forEachEntry(removal, folder, [&](const char* entry, unsigned char type) {
    int error = removeEntry(folder, entry, type);
    if (error == ENOTEMPTY) error = moveToTop(removal, folder, entry);
    if (error)
      removal.fail(error);
    else
      removal.progressed = true;
  });
  ::close(folder);
}

// Empties the folder open as `removal.top`, pass after pass over it until one finds it empty or
// removes and moves nothing: a pass that got anywhere may have moved up folders for the next one to
// empty, and one that got nowhere would get nowhere again. The failure left is the first one of the
// last pass.
void emptyTop(Removal& removal) {
  for (;;) {
    removal.failure = 0;
    removal.progressed = false;
    bool empty = true;
    if (::lseek(removal.top, 0, SEEK_SET) != 0) {
      removal.fail(errno);
      return;
    }
    const bool read = forEachEntry(removal, removal.top, [&](const char* name, unsigned char type) {
      empty = false;
      int error = removeEntry(removal.top, name, type);
      if (error == ENOTEMPTY) {
        emptyFolderInTop(removal, name);
        error = removeEntry(removal.top, name, DT_DIR);
        // What it still holds is tried again in the next pass, if this one got anywhere.
        if (error == ENOTEMPTY) return;
      }
      if (error)
        removal.fail(error);
      else
        removal.progressed = true;
    });
    if (!read || empty || !removal.progressed) return;
  }
}

// Writes the parts one after another to the standard error, with write() only.
void writeToStandardError(std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    for (std::size_t left = std::strlen(part); left > 0;) {
      const ssize_t written = ::write(STDERR_FILENO, part, left);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      part += written;
      left -= static_cast<std::size_t>(written);
    }
  }
}

// Removes the folder `path` and what it holds: the folder is opened from its parent, so one that a
// file system is mounted on is refused (EXDEV) before anything in it is touched.
int removeFolderAt(const char* path) {
  // The parent and the name, split in a copy: nothing is allocated.
  char parent[PATH_MAX];
  const std::size_t length = std::strlen(path);
  if (length >= sizeof parent) return ENAMETOOLONG;
  std::memcpy(parent, path, length + 1);
  char* slash = std::strrchr(parent, '/');
  const char* name = slash ? slash + 1 : parent;
  const char* parentPath = ".";
  if (slash == parent) {
    parentPath = "/";
  } else if (slash) {
    *slash = '\0';
    parentPath = parent;
  }
  const int parentFolder = ::open(parentPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parentFolder < 0) return errno == ENOENT ? 0 : errno;
  const int top = openFolderIn(parentFolder, name);
  const int openError = errno;
  ::close(parentFolder);  // two descriptors at a time, however deep the tree
  if (top < 0) return openError == ENOENT ? 0 : openError;
  Removal removal{.top = top};
  emptyTop(removal);
  ::close(top);
  // A file system mounted on the folder since it was opened keeps it (EBUSY).
  if (::unlinkat(AT_FDCWD, path, AT_REMOVEDIR) != 0 && errno != ENOENT) removal.fail(errno);
  return removal.failure;
}

// Why the folder could not be removed, for a person.
const char* failureReason(int failure) {
  // A folder refused for standing on another file system, or one that could not be removed for
  // having one mounted on it.
  if (failure == EXDEV || failure == EBUSY) return "another file system is mounted on it or in it";
  const char* reason = ::strerrordesc_np(failure);
  return reason ? reason : "unknown error";
}

}  // namespace

int removeFolderTree(const char* path) {
  const int savedErrno = errno;
  int failure = 0;
  if (::unlinkat(AT_FDCWD, path, 0) != 0 && errno != ENOENT)
    failure = errno == EISDIR ? removeFolderAt(path) : errno;
  errno = savedErrno;
  return failure;
}

void tellFolderNotRemoved(const char* path, int failure) {
  const int savedErrno = errno;
  writeToStandardError({"velumo-device: cannot remove ", path, ": ", failureReason(failure), "\n"});
  errno = savedErrno;
}

int removeDeviceFolder(const char* path) {
  const int failure = removeFolderTree(path);
  if (failure) tellFolderNotRemoved(path, failure);
  return failure;
}

}  // namespace device_tool
