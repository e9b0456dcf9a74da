// Files named by host path, for tests, benchmarks and fuzz targets that set up or look at a device
// folder from outside it. The device itself opens its files beneath its root only; these open the
// same files by the host's own path resolution, and read them with the device's readers.
#pragma once

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/coregraphics/cpbitmap.h"
#include "platform/coregraphics/image.h"
#include "platform/file_descriptor.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/property_list.h"

namespace host_files {

inline FileDescriptor openForReading(const std::filesystem::path& path) {
  return FileDescriptor(::open(path.c_str(), foundation::kReadFileFlags));
}

inline foundation::FileContent readRegularFile(const std::filesystem::path& path) {
  return foundation::readOpenFile(openForReading(path));
}

// Null when the file is missing, not a regular file, unreadable, or not a property list.
inline objc::Ref<foundation::Object> readPropertyListFile(const std::filesystem::path& path) {
  const foundation::FileContent content = readRegularFile(path);
  return content.outcome == foundation::ReadOutcome::Read ? foundation::decodePropertyList(content.bytes)
                                                          : nullptr;
}

inline coregraphics::CGImageRef readPNGFile(const std::filesystem::path& path) {
  return coregraphics::CGImage::fromPNGFile(openForReading(path));
}

inline coregraphics::CGImageRef readCPBitmapFile(const std::filesystem::path& path) {
  return coregraphics::readCPBitmapFile(openForReading(path));
}

inline bool writeCPBitmapFile(const coregraphics::CGImage& image, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = coregraphics::encodeCPBitmap(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file.flush());
}

}  // namespace host_files
