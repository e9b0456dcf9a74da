// A device root in a fresh temporary folder, installed as the running file system, and simulated
// processes that share it: each has its own runtime with the foundation classes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/foundation/foundation.h"

namespace test_support {

class TemporaryDevice {
 public:
  TemporaryDevice() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velumo-device-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary device root";
    fileSystem_.root = pattern;
    foundation::setCurrentFileSystem(&fileSystem_);
  }
  ~TemporaryDevice() {
    foundation::setCurrentFileSystem(nullptr);
    std::error_code error;
    std::filesystem::remove_all(fileSystem_.root, error);
  }
  TemporaryDevice(const TemporaryDevice&) = delete;
  TemporaryDevice& operator=(const TemporaryDevice&) = delete;

  const std::filesystem::path& root() const { return fileSystem_.root; }
  // The host path of a device path such as "/private/var/mobile/Library/Preferences/x.plist".
  std::filesystem::path host(std::string_view devicePath) const {
    return fileSystem_.root / std::filesystem::path(devicePath).relative_path();
  }

 private:
  foundation::FileSystem fileSystem_;
};

// One simulated process: its own runtime, current while `run` executes.
class Process {
 public:
  Process() { runtime_.addClasses(foundation::foundationClasses()); }
  template <class F>
  decltype(auto) run(F&& body) {
    objc::RuntimeScope scope(&runtime_);
    return body();
  }
  objc::Runtime* runtime() { return &runtime_; }

 private:
  objc::Runtime runtime_;
};

}  // namespace test_support
