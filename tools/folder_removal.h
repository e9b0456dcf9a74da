// Removing a folder and everything in it, with system calls only, so a signal handler may do it: the
// run removes its device folder from one when its guardian is gone.
#pragma once

namespace device_tool {

// Removes `path` and all it holds, following no link (a link is removed, not what it names). 0 when
// it is gone (or was never there), else the errno of the first failure; it goes on past one.
int removeFolderTree(const char* path);

}  // namespace device_tool
