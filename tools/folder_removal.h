// Removing a folder and everything in it, with system calls only, so a signal handler may do it: the
// run removes its device folder from one when its guardian is gone.
#pragma once

namespace device_tool {

// Removes `path` and all it holds, following no link (a link is removed, not what it names) and
// opening nothing outside it nor on another file system: a folder with a file system mounted on it
// (the top one included) is neither entered nor removed, and the failure is EXDEV or EBUSY. However
// deep the tree, it holds two descriptors open and its stack does not grow with the depth. 0 when
// the folder is gone (or was never there), else the errno of a failure that stopped it; it removes
// all it can before it stops.
int removeFolderTree(const char* path);

// One line on the standard error that names the folder and says why it is not gone
// ("velumo-device: cannot remove PATH: REASON"; a mount is named as such), for `failure`, an errno
// of removeFolderTree. Written with write() only, as a handler may.
void tellFolderNotRemoved(const char* path, int failure);

// removeFolderTree, and tellFolderNotRemoved when the folder is not gone. The errno of the failure,
// or 0.
int removeDeviceFolder(const char* path);

}  // namespace device_tool
