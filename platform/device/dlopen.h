// `dlopen` as the system uses it: to make sure an outside library's classes are present before it
// looks them up by name. Nothing is ever loaded from an object file: opening a path switches on the
// library compiled into the program under that path (a BundleImage the device was given), in the
// running process, when the library's file is on the device. Every call is recorded in the process.
#pragma once

#include <string>

namespace device {

// The mode flags the system passes (values as on the platform).
inline constexpr int kRTLDLazy = 0x1;
inline constexpr int kRTLDNow = 0x2;

struct DlopenCall {
  std::string path;
  int mode = 0;
  bool loaded = false;  // whether a library was found and is now loaded
};

// A handle for the library (the same one on every call), or null when the path names no compiled-in
// library or its file is missing. Null outside any process.
void* dlopen(const char* path, int mode);

}  // namespace device
