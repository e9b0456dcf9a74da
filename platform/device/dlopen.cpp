/*
 * Loads a compiled-in library into the running process and returns its image as the handle.
 */
#include "platform/device/dlopen.h"

#include "platform/device/device.h"
#include "platform/device/process.h"

namespace device {

void* dlopen(const char* path, int mode) {
  Process* process = Process::current();
  if (!process || !path) return nullptr;
  const bool loaded = process->loadBundle(path);
  // Recorded before the failure return, so failed opens are listed too.
  process->recordDlopen({path, mode, loaded});
  if (!loaded) return nullptr;
  return const_cast<BundleImage*>(
      process->device().loader().findBundle(path, process->fileSystem().currentDirectory));
}

}  // namespace device
