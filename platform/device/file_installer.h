// How a booting device puts the files compiled into the program into its folder. Paths resolve
// inside the folder as the device resolves its own (no link leads out of it). Each file is
// written beside its place and renamed into it, so a reader (another device on the same folder
// too) finds the old file or the new one, never a missing or partial one, and a file that already
// holds what it should is not touched at all. The first file that cannot be installed is kept
// with its reason, and nothing more is installed: a device with half its files must not run.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/foundation/embedded_file.h"

namespace device {

class FileInstaller {
 public:
  explicit FileInstaller(std::filesystem::path root) : root_(std::move(root)) {}

  // Writes `content` at `devicePath` (absolute) where nothing stands there yet; a file there is kept,
  // whatever it holds (a file changed on the device stays changed).
  void installWhereMissing(std::string_view devicePath, std::string_view content);
  void installWhereMissing(std::span<const foundation::EmbeddedFile> files);
  // Makes the file at `devicePath` hold `content`: left alone when it does, replaced when it holds
  // anything else or is not a regular file.
  void installExactly(std::string_view devicePath, std::string_view content);

  // "DEVICE-PATH: REASON" for the first file that could not be installed; empty while all were.
  const std::string& failure() const { return failure_; }

 private:
  enum class WhenPresent { Keep, Compare };
  void install(std::string_view devicePath, std::string_view content, WhenPresent whenPresent);
  void fail(std::string_view devicePath, const std::string& reason);

  std::filesystem::path root_;
  std::string failure_;
};

}  // namespace device
