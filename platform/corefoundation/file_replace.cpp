#include "platform/corefoundation/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <utility>

#include "platform/foundation/filesystem.h"

namespace corefoundation {

namespace {

constexpr int kMaxKeptAside = 10000;

// Takes the exclusive flock on an open file, waiting for it (a cleaner holds one only for a moment).
// A file system that keeps no locks leaves the temporary unheld, as every temporary was before:
// the write goes on.
void lockExclusively(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// While one lives, a write past the file-size limit (`ulimit -f`) fails with EFBIG, to be reported
// as any failed write is, instead of ending the process by SIGXFSZ with the temporary half written.
// The disposition is the process's, shared by its threads: the first replacement in sets it and the
// last one out puts back what was there.
class FileSizeLimitAsError {
 public:
  FileSizeLimitAsError() {
    const std::lock_guard lock(mutex_);
    if (writers_++ > 0) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &before_);
  }
  ~FileSizeLimitAsError() {
    const std::lock_guard lock(mutex_);
    if (--writers_ == 0) ::sigaction(SIGXFSZ, &before_, nullptr);
  }
  FileSizeLimitAsError(const FileSizeLimitAsError&) = delete;
  FileSizeLimitAsError& operator=(const FileSizeLimitAsError&) = delete;

 private:
  static inline std::mutex mutex_;
  static inline int writers_ = 0;
  static inline struct sigaction before_ {};
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a temporary of `name` in the folder exclusively, never through a planted file or link,
// with mode 0666 less the umask, and takes its lock. The open descriptor, or -1 with errno set.
int createTemporary(int folder, std::string_view name, std::string& temporary) {
  thread_local std::mt19937_64 random(std::random_device{}());
  const std::string prefix = temporaryPrefixOf(name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = prefix;
    for (std::size_t i = 0; i < kTemporaryRandomLetters; ++i)
      temporary += kTemporaryLetters[random() % kTemporaryLetters.size()];
    FileDescriptor file(
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) {
      if (errno == EEXIST) continue;
      return -1;
    }
    lockExclusively(file.get());
    // A cleaner that found the file between its making and the lock took it for a dead writer's
    // and removed it: this one is no longer in the folder, so another name is tried.
    struct stat made {};
    if (::fstat(file.get(), &made) == 0 && made.st_nlink > 0) return file.release();
  }
  errno = EEXIST;
  return -1;
}

// Errors of a hard link that say the file system has none (vfat and most that lack them refuse
// with EPERM, some network and FUSE file systems with EOPNOTSUPP, the same as ENOTSUP, or ENOSYS): the file
// is then moved aside instead. Any other failure (out of inodes or space, too many links, read-only, a
// failing disk) is a failure to keep it aside at all.
bool meansNoHardLinks(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

}  // namespace

FileReplacement::FileReplacement(int folder, std::string name, std::string temporary, FileDescriptor file)
    : folder_(folder), name_(std::move(name)), temporary_(std::move(temporary)), file_(std::move(file)) {}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : folder_(other.folder_),
      name_(std::move(other.name_)),
      temporary_(std::exchange(other.temporary_, {})),
      file_(std::move(other.file_)) {}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
  if (this != &other) {
    drop();
    folder_ = other.folder_;
    name_ = std::move(other.name_);
    temporary_ = std::exchange(other.temporary_, {});
    file_ = std::move(other.file_);
  }
  return *this;
}

FileReplacement::~FileReplacement() {
  drop();
}

void FileReplacement::drop() {
  const int error = errno;
  // Removed while still held, so no cleaner can meet it unheld.
  if (!temporary_.empty()) ::unlinkat(folder_, temporary_.c_str(), 0);
  temporary_.clear();
  file_ = FileDescriptor();
  errno = error;
}

std::optional<FileReplacement> FileReplacement::write(int folder, const std::string& name,
                                                      std::string_view bytes,
                                                      StaleTemporaryCleaner& cleaner) {
  cleaner.clear(folder, name);
  // A rewrite keeps the mode the file has; a new file gets the one the umask leaves, as any file
  // the process makes (a link in the target's place too: it is replaced, never followed). The
  // temporary is made with that mode before anything is written to it.
  struct stat existing {};
  const FileSizeLimitAsError limitAsError;
  const bool replacing =
      ::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode);
  std::string temporary;
  FileDescriptor file(createTemporary(folder, name, temporary));
  if (!file) return std::nullopt;
  FileReplacement replacement(folder, name, std::move(temporary), std::move(file));
  const int fd = replacement.file_.get();
  const bool moded = !replacing || ::fchmod(fd, existing.st_mode & 0777) == 0;
  const bool written = moded && writeAll(fd, bytes);
  // The temporary stays open, for its lock, until it is in place; a second descriptor closed now
  // says what only a close may say (a full disk on some file systems).
  if (!written || !FileDescriptor(::dup(fd)).close()) return std::nullopt;  // the temporary goes with it
  return replacement;
}

bool FileReplacement::flush() {
  return foundation::currentDurability() == foundation::Durability::NotFlushed ||
         fileReplaceCalls().fsync(file_.get()) == 0;
}

bool FileReplacement::putInPlace() {
  if (::renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) {
    drop();
    return false;
  }
  temporary_.clear();
  file_ = FileDescriptor();
  return true;
}

void flushFolder(int folder) {
  if (foundation::currentDurability() == foundation::Durability::NotFlushed) return;
  // A folder open as a path only cannot be flushed: it is opened again for reading.
  const FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (readable) fileReplaceCalls().fsync(readable.get());
}

bool replaceFileAtomically(int folder, const std::string& name, std::string_view bytes) {
  std::optional<FileReplacement> replacement = FileReplacement::write(folder, name, bytes);
  if (!replacement || !replacement->flush() || !replacement->putInPlace()) return false;
  // The rename is durable only once the folder is flushed.
  flushFolder(folder);
  return true;
}

std::optional<KeptAside> keepFileAside(int folder, const std::string& name) {
  struct stat target {};
  const bool found = ::fstatat(folder, name.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    const std::string kept = name + ".unreadable-" + std::to_string(n);
    // A second name for the same file: it never replaces an existing file, and the target stays
    // in place until the good file is renamed over it.
    if (fileReplaceCalls().linkat(folder, name.c_str(), folder, kept.c_str(), 0) == 0) return KeptAside{kept};
    const int error = errno;
    if (error == EEXIST) {
      // Kept before, by a change that then could not replace it (a full disk): kept once is enough.
      struct stat existing {};
      if (found && ::fstatat(folder, kept.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
          existing.st_dev == target.st_dev && existing.st_ino == target.st_ino)
        return KeptAside{kept, true};
      continue;
    }
    if (!meansNoHardLinks(error)) {
      errno = error;
      return std::nullopt;
    }
    // A file system without hard links: move the file instead, never over an existing name (the
    // caller holds the file's lock, so no writer of the device makes one meanwhile).
    if (::faccessat(folder, kept.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (::renameat(folder, name.c_str(), folder, kept.c_str()) == 0) return KeptAside{kept};
    return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

FileReplaceCalls& fileReplaceCalls() {
  static FileReplaceCalls calls;
  return calls;
}

}  // namespace corefoundation
