#include "platform/corefoundation/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/foundation/filesystem.h"

namespace corefoundation {

namespace {

// A temporary is named ".tmp-<hash of the target's name>-<six letters or digits>": 28 bytes beside a
// name of any length, and still its target's alone, so a writer clears only its own. Writers before
// named one "<name>.tmp-<six letters or digits>"; those are recognised too.
constexpr std::string_view kTemporaryPrefix = ".tmp-";
constexpr std::size_t kRandomLetters = 6;
constexpr std::size_t kHashDigits = 16;
constexpr std::size_t kTemporarySize = kTemporaryPrefix.size() + kHashDigits + 1 + kRandomLetters;
constexpr std::string_view kOldTemporaryInfix = ".tmp-";
constexpr int kMaxKeptAside = 10000;

// ".tmp-<hash>-": what a temporary of `name` starts with (64-bit FNV-1a, in hexadecimal).
std::string temporaryPrefixOf(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  std::string prefix(kTemporaryPrefix);
  for (int shift = 60; shift >= 0; shift -= 4) prefix += "0123456789abcdef"[(hash >> shift) & 0xf];
  return prefix + "-";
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
// with mode 0666 less the umask. The open descriptor, or -1 with errno set.
int createTemporary(int folder, std::string_view name, std::string& temporary) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random(std::random_device{}());
  const std::string prefix = temporaryPrefixOf(name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = prefix;
    for (std::size_t i = 0; i < kRandomLetters; ++i) temporary += kLetters[random() % kLetters.size()];
    const int fd =
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno: EEXIST
}

}  // namespace

bool replaceFileAtomically(int folder, const std::string& name, std::string_view bytes, Flush flush) {
  // A rewrite keeps the mode the file has; a new file gets the one the umask leaves, as any file
  // the process makes (a link in the target's place too: it is replaced, never followed). The
  // temporary is made with that mode before anything is written to it.
  struct stat existing {};
  const FileSizeLimitAsError limitAsError;
  const bool replacing =
      ::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode);
  std::string temporary;
  FileDescriptor fd(createTemporary(folder, name, temporary));
  if (!fd) return false;
  const bool moded = !replacing || ::fchmod(fd.get(), existing.st_mode & 0777) == 0;
  const bool written = moded && writeAll(fd.get(), bytes) && (flush == Flush::No || ::fsync(fd.get()) == 0);
  if (!fd.close() || !written || ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder, temporary.c_str(), 0);
    errno = error;
    return false;
  }
  if (flush == Flush::No) return true;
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
  for (std::string& name : foundation::namesInFolder(folder)) {
    const bool current = name.size() == kTemporarySize && name.starts_with(kTemporaryPrefix);
    const std::size_t oldSuffix = kOldTemporaryInfix.size() + kRandomLetters;
    const bool old =
        name.size() > oldSuffix && name.substr(name.size() - oldSuffix).starts_with(kOldTemporaryInfix);
    if (current || old) temporaries.push_back(std::move(name));
  }
  return temporaries;
}

bool isTemporaryOf(std::string_view temporary, std::string_view name) {
  if (temporary.size() == kTemporarySize && temporary.starts_with(temporaryPrefixOf(name))) return true;
  return temporary.size() == name.size() + kOldTemporaryInfix.size() + kRandomLetters &&
         temporary.starts_with(name) && temporary.substr(name.size()).starts_with(kOldTemporaryInfix);
}

void removeStaleTemporaries(int folder, const std::string& name) {
  // Names are told apart by their shape first, so the hash of `name` is worked out for temporaries only.
  for (const std::string& temporary : temporariesIn(folder))
    if (isTemporaryOf(temporary, name)) ::unlinkat(folder, temporary.c_str(), 0);
}

}  // namespace corefoundation
