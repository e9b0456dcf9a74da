// An exclusive advisory lock (flock) on a lock file, held for the object's lifetime. Each lock opens
// its own file description, so two holders in one OS process exclude each other as two OS
// processes do; the kernel drops the lock when its holder dies.
#pragma once

#include <string>

namespace corefoundation {

class FileLock {
 public:
  // Creates the lock file `name` in the open folder when missing (never through a symbolic link)
  // and waits for the lock.
  FileLock(int folderFd, const std::string& name);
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
