// An exclusive advisory lock (flock) on a lock file, held for the object's lifetime. Each lock opens
// its own file description, so two holders in one OS process exclude each other as two OS
// processes do; the kernel drops the lock when its holder dies.
#pragma once

#include <filesystem>

namespace corefoundation {

class FileLock {
 public:
  // Creates the lock file when missing (never through a symbolic link) and waits for the lock.
  explicit FileLock(const std::filesystem::path& lockFile);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  int error() const { return error_; }  // why it is not held

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace corefoundation
