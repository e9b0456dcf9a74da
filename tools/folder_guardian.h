// A device folder that lives only as long as the run must go however the run ends: at the end, on
// any signal that ends a process, on an abort or a crash. This process becomes the folder's
// guardian before the folder exists: the run goes on in a child process, which makes the folder,
// and the guardian passes every such signal it is sent on to the child, waits for it to end,
// removes the folder, and ends as the child ended (its exit status, or the same signal); a folder it
// cannot remove is named with the reason, and a run that ended with status 0 then ends with 1. A
// guardian killed outright (SIGKILL) leaves the folder to the run, which then gets its parent-death
// signal (SIGTERM, let through whatever the run began with) and removes the folder before it ends.
//
// The folder's name is written, before the folder is made, in memory the two processes share, so
// whichever of them is killed outright, the other knows what to remove: no moment of a run leaves
// its folder behind but a SIGKILL of both. A name written but not yet known to be made (the run
// killed right at the making) is removed only as an empty folder.
#pragma once

#include <filesystem>
#include <string>

namespace device_tool {

// Answers true in the child process, which goes on with the run; the guardian does not return.
// False when no child could be made: it has said so on the standard error, and this process removes
// the folder on the signals that end it; the caller removes it at the end.
bool guardFolderWhileRunning();

// Makes a fresh device folder in the temporary folder (TMPDIR, else /tmp), where the guardian and
// the signals' handlers find it, and names it in `root`; "" when it could, else why not, for the
// user (a TMPDIR that names no folder, or one not writable). Called once, after
// guardFolderWhileRunning.
std::string makeGuardedFolder(std::filesystem::path& root);

// At the run's normal end, in the process that runs it: removes the folder, so a guardian killed as
// the run ends leaves nothing behind. While its guardian lives, a folder the run cannot remove is
// left to the guardian, which tries again and names it; else it is named here. True when it was
// named here (the run has then failed).
bool removeFolderAtRunEnd(const std::filesystem::path& folder, bool guarded);

}  // namespace device_tool
