#include "platform/corefoundation/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/foundation/filesystem.h"

namespace corefoundation {

namespace {

// A temporary is named ".tmp-<hash of the target's name>-<six letters or digits>": 28 bytes beside a
// name of any length, and still its target's alone, so a writer clears only its own. Writers before
// named one "<name>.tmp-<six letters or digits>"; that shape is no longer matched at all, since a
// person's "Velumo.plist.tmp-backup" has it too: what such a writer left stays, as a file nobody
// reads.
constexpr std::string_view kTemporaryPrefix = ".tmp-";
constexpr std::string_view kRandomAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kRandomLetters = 6;
constexpr std::size_t kHashDigits = 16;
constexpr std::size_t kTemporarySize = kTemporaryPrefix.size() + kHashDigits + 1 + kRandomLetters;
constexpr int kMaxKeptAside = 10000;

// ".tmp-<hash>-": what a temporary of `name` starts with (64-bit FNV-1a, in hexadecimal).
std::string temporaryPrefixOf(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  std::string prefix(kTemporaryPrefix);
  for (int shift = 60; shift >= 0; shift -= 4) prefix += kHexDigits[(hash >> shift) & 0xf];
  return prefix + "-";
}

// Whether a name has a temporary's exact shape: the prefix, sixteen lowercase hexadecimal digits, a
// dash and six letters or digits.
bool hasTemporaryShape(std::string_view name) {
  if (name.size() != kTemporarySize || !name.starts_with(kTemporaryPrefix)) return false;
  const std::string_view hash = name.substr(kTemporaryPrefix.size(), kHashDigits);
  const std::string_view random = name.substr(kTemporarySize - kRandomLetters);
  return hash.find_first_not_of(kHexDigits) == std::string_view::npos &&
         name[kTemporarySize - kRandomLetters - 1] == '-' &&
         random.find_first_not_of(kRandomAlphabet) == std::string_view::npos;
}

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
    for (std::size_t i = 0; i < kRandomLetters; ++i)
      temporary += kRandomAlphabet[random() % kRandomAlphabet.size()];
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
                                                      std::string_view bytes, Flush flush) {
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
  const bool written = moded && writeAll(fd, bytes) && (flush == Flush::No || ::fsync(fd) == 0);
  // The temporary stays open, for its lock, until it is in place; a second descriptor closed now
  // says what only a close may say (a full disk on some file systems).
  if (!written || !FileDescriptor(::dup(fd)).close()) return std::nullopt;  // the temporary goes with it
  return replacement;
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

bool replaceFileAtomically(int folder, const std::string& name, std::string_view bytes) {
  std::optional<FileReplacement> replacement = FileReplacement::write(folder, name, bytes, Flush::ToDisk);
  if (!replacement || !replacement->putInPlace()) return false;
  // The rename is durable only once the folder is flushed. The new file is already in place, so a
  // failure here is not reported as a failed write.
  const FileDescriptor flushed(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (flushed) ::fsync(flushed.get());
  return true;
}

std::optional<KeptAside> keepFileAside(int folder, const std::string& name) {
  struct stat target {};
  const bool found = ::fstatat(folder, name.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    const std::string kept = name + ".unreadable-" + std::to_string(n);
    // A second name for the same file: it never replaces an existing file, and the target stays
    // in place until the good file is renamed over it.
    if (::linkat(folder, name.c_str(), folder, kept.c_str(), 0) == 0) return KeptAside{kept};
    struct stat existing {};
    const bool taken = ::fstatat(folder, kept.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    // Kept before, by a change that then could not replace it (a full disk): kept once is enough.
    if (taken && found && existing.st_dev == target.st_dev && existing.st_ino == target.st_ino)
      return KeptAside{kept, true};
    if (taken || errno != ENOENT) continue;
    // A file system without hard links: move the file instead, never over an existing name.
    if (::renameat(folder, name.c_str(), folder, kept.c_str()) == 0) return KeptAside{kept};
    return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string> temporariesIn(int folder) {
  std::vector<std::string> temporaries;
  for (std::string& name : foundation::namesInFolder(folder))
    if (hasTemporaryShape(name)) temporaries.push_back(std::move(name));
  return temporaries;
}

bool isTemporaryOf(std::string_view temporary, std::string_view name) {
  return hasTemporaryShape(temporary) && temporary.starts_with(temporaryPrefixOf(name));
}

bool removeTemporaryIfStale(int folder, const std::string& temporary) {
  const FileDescriptor file(
      ::openat(folder, temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return false;
  // Its writer holds it while it lives: one that cannot be locked now is being written.
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return false;
  // The name still stands for the file locked (a writer puts a temporary in place while it holds it,
  // so it is not renamed away in between, but its name could be made again after).
  struct stat named {};
  if (::fstatat(folder, temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
    return false;
  return ::unlinkat(folder, temporary.c_str(), 0) == 0;
}

void removeStaleTemporaries(int folder, const std::string& name) {
  // Names are told apart by their shape first, so the hash of `name` is worked out for temporaries only.
  for (const std::string& temporary : temporariesIn(folder))
    if (isTemporaryOf(temporary, name)) removeTemporaryIfStale(folder, temporary);
}

void removeStaleTemporariesOnce(int folder, const std::string& name) {
  // A folder is known by its device and inode, and by its birth time where the file system keeps
  // one, so a folder made again in the place of one removed (which may get its inode) is new.
  struct statx identity {};
  if (::statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &identity) != 0)
    return removeStaleTemporaries(folder, name);
  const bool born = (identity.stx_mask & STATX_BTIME) != 0;
  using Key = std::tuple<unsigned, unsigned, std::uint64_t, std::int64_t, std::uint32_t, std::string>;
  Key key{identity.stx_dev_major,
          identity.stx_dev_minor,
          identity.stx_ino,
          born ? identity.stx_btime.tv_sec : 0,
          born ? identity.stx_btime.tv_nsec : 0u,
          name};
  static std::mutex mutex;
  static std::set<Key> cleared;
  static pid_t clearedBy = 0;
  {
    const std::lock_guard lock(mutex);
    if (clearedBy != ::getpid()) {  // a forked child is a process of its own
      cleared.clear();
      clearedBy = ::getpid();
    }
    if (!cleared.insert(std::move(key)).second) return;
  }
  removeStaleTemporaries(folder, name);
}

}  // namespace corefoundation
