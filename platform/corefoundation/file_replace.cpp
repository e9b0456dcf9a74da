#include "platform/corefoundation/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace corefoundation {

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr int kMaxKeptAside = 10000;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting whether the last writes reached the file.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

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

// Creates "<target>.tmp-XXXXXX" (six random letters or digits) exclusively, never through a planted
// file or link, with mode 0666 less the umask. The open descriptor, or -1 with errno set.
int createTemporary(const std::filesystem::path& target, std::string& name) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target.string() + std::string(kTemporaryInfix);
    for (int i = 0; i < 6; ++i) name += kLetters[random() % kLetters.size()];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno: EEXIST
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

bool replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes, Flush flush) {
  // A rewrite keeps the mode the file has; a new file gets the one the umask leaves, as any file
  // the process makes (a link in the target's place too: it is replaced, never followed). The
  // temporary is made with that mode before anything is written to it.
  struct stat existing {};
  const FileSizeLimitAsError limitAsError;
  const bool replacing = ::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  std::string name;
  FileDescriptor fd(createTemporary(target, name));
  if (fd.get() < 0) return false;
  const std::filesystem::path temporary(name);
  const bool moded = !replacing || ::fchmod(fd.get(), existing.st_mode & 0777) == 0;
  const bool written = moded && writeAll(fd.get(), bytes) && (flush == Flush::No || ::fsync(fd.get()) == 0);
  if (!fd.close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
  }
  if (flush == Flush::No) return true;
  // The rename is durable only once the folder is flushed. The new file is already in place, so a
  // failure here is not reported as a failed write.
  FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return true;
}

std::optional<std::filesystem::path> keepFileAside(const std::filesystem::path& target) {
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    std::filesystem::path kept = target;
    kept += ".unreadable-" + std::to_string(n);
    // A second name for the same file: it never replaces an existing file, and the target stays
    // in place until the good file is renamed over it.
    if (::link(target.c_str(), kept.c_str()) == 0) return kept;
    if (errno == EEXIST) continue;
    // A file system without hard links: move the file instead, never over an existing name.
    std::error_code error;
    if (std::filesystem::exists(kept, error) || error) continue;
    if (::rename(target.c_str(), kept.c_str()) == 0) return kept;
    return std::nullopt;
  }
  return std::nullopt;
}

void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = target.filename().string() + std::string(kTemporaryInfix);
  // The folder is read with the plain directory calls: a write pays for this scan every time.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(folderOf(target).c_str()), &::closedir);
  if (!folder) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) stale.emplace_back(name);
  }
  for (const std::string& name : stale) ::unlinkat(::dirfd(folder.get()), name.c_str(), 0);
}

}  // namespace corefoundation
