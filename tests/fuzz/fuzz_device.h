// What the fuzz targets share: a device root made once per fuzzing process (in /dev/shm when there
// is one, so the store's flushes cost nothing) and removed at exit, and a fresh simulated process
// per input, so nothing one input leaves in a runtime's caches changes how the next one reads.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/foundation/foundation.h"

namespace fuzzing {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A property every input must keep: when it does not, the fuzzer stops on this input.
inline void require(bool condition) {
  if (!condition) std::abort();
}

// Puts `bytes` in the host file `path` (its folder made first), replacing what was there.
inline void writeHostFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The device root, installed as the running file system on first use.
inline const std::filesystem::path& deviceRoot() {
  static const std::filesystem::path root = [] {
    const std::filesystem::path shared = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(shared) ? shared : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "velumo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    static foundation::FileSystem fileSystem{pattern, "/"};
    foundation::setCurrentFileSystem(&fileSystem);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(fileSystem.root, ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return root;
}

// The host path of a device path such as "/private/var/mobile/Library/Preferences/x.plist".
inline std::filesystem::path hostPath(std::string_view devicePath) {
  return deviceRoot() / std::filesystem::path(devicePath).relative_path();
}

// A process of its own for one input: a runtime with the foundation classes, current for the
// object's lifetime.
class Process {
 public:
  Process() { runtime_.addClasses(foundation::foundationClasses()); }
  objc::Runtime& runtime() { return runtime_; }

 private:
  objc::Runtime runtime_;
  objc::RuntimeScope scope_{&runtime_};
};

}  // namespace fuzzing
