// A device folder that lives only as long as the run must go however the run ends: at the end, on
// an interrupt, a hang-up or a termination, on an abort or a crash. Removing a folder tree is no work
// for a signal handler, so this process becomes the folder's guardian: the run goes on in a child
// process, and the guardian passes the signals it is sent on to the child, waits for it to end,
// removes the folder, and ends as the child ended (its exit status, or the same signal).
#pragma once

#include <filesystem>

namespace device_tool {

// Answers true in the child process, which goes on with the run; the guardian does not return.
// False when no child could be made: the caller runs unguarded and removes the folder itself.
bool guardFolderWhileRunning(const std::filesystem::path& folder);

}  // namespace device_tool
