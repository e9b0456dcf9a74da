// Stand-ins for the system calls of the device's file replacements, in force for a scope: a test
// makes a hard link or a flush fail as a file system out of inodes or a failing disk would.
#pragma once

#include <utility>

#include "platform/corefoundation/file_replace.h"

namespace test_support {

class FileReplaceCallsScope {
 public:
  explicit FileReplaceCallsScope(corefoundation::FileReplaceCalls calls)
      : before_(std::exchange(corefoundation::fileReplaceCalls(), calls)) {}
  ~FileReplaceCallsScope() { corefoundation::fileReplaceCalls() = before_; }
  FileReplaceCallsScope(const FileReplaceCallsScope&) = delete;
  FileReplaceCallsScope& operator=(const FileReplaceCallsScope&) = delete;

 private:
  corefoundation::FileReplaceCalls before_;
};

}  // namespace test_support
