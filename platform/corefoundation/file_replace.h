// Whole-file replacement that a crash cannot tear: the new content goes to a fresh temporary file
// in the target's folder, is flushed to disk, renamed over the target, and the folder is flushed.
// Every helper takes the target as a name in an open folder and works with the calls that take a
// folder and a name, so nothing walks a path again and nothing needs /proc. The temporaries, and the
// clearing of those killed writers left, are described in stale_temporaries.h.
//
// The flushes follow the durability of the file system in force (foundation::currentDurability):
// a device removed at the end of its run flushes nothing, a kept one flushes its own files and
// folders, and nothing here flushes a whole file system.
#pragma once

#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/corefoundation/stale_temporaries.h"
#include "platform/file_descriptor.h"

namespace corefoundation {

// New content for the file `name` in an open folder, written whole to a temporary beside it and not
// yet in place. The folder must stay open while this lives; the temporary is held (see stale_temporaries.h)
// until it is put in place or dropped, and a replacement dropped unused removes its temporary.
class FileReplacement {
 public:
  // Writes `bytes` to a fresh temporary with the mode the file has (a new file's: 0666 less the
  // umask; a link in the target's place is replaced, never followed), once `cleaner` has cleared
  // what killed writers of the file left. Nothing on failure, with errno saying why and nothing left
  // behind. The temporary's name fits beside any name a folder can hold. Not flushed yet.
  static std::optional<FileReplacement> write(
      int folder, const std::string& name, std::string_view bytes,
      StaleTemporaryCleaner& cleaner = StaleTemporaryCleaner::ofProcess());
  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&& other) noexcept;
  ~FileReplacement();

  // Flushes the temporary's content to the disk where the file system in force is Flushed (else
  // does nothing). False, with errno set, when it cannot be: the temporary is then still to drop.
  bool flush();
  // Renames the temporary over the file. False, with errno set and the temporary removed, when it
  // cannot be.
  bool putInPlace();
  // The temporary's name in the folder, while it is not in place.
  const std::string& temporary() const { return temporary_; }

 private:
  FileReplacement(int folder, std::string name, std::string temporary, FileDescriptor file);
  void drop();

  int folder_ = -1;
  std::string name_;
  std::string temporary_;
  FileDescriptor file_;  // open and locked until the temporary is renamed or removed
};

// Flushes the renames made in an open folder (opened with O_PATH or not) where the file system in
// force is Flushed. The files are in place already, so a failure is not reported.
void flushFolder(int folder);

// Replaces the file `name` in the open folder with `bytes`: written, flushed, put in place and the
// folder flushed, as the durability in force says. False on any failure, with the file left as it
// was and errno saying why.
bool replaceFileAtomically(int folder, const std::string& name, std::string_view bytes);

// Where a file's content is kept aside: its name in the folder, and whether it was kept there
// before (nothing new was made, and nothing new needs saying).
struct KeptAside {
  std::string name;
  bool keptBefore = false;
};
// Keeps the file `name` in the open folder under the first free name "<name>.unreadable-<n>" (n from
// 1), leaving the file itself in place to be replaced; when one of those names already holds this
// very file, that one. A second name for the file (a hard link) is made where the file system has
// them, and the file is renamed only where it has none. Nothing on failure, with errno saying why
// and the file still at its name.
std::optional<KeptAside> keepFileAside(int folder, const std::string& name);

// The system calls a replacement makes that fail for reasons a test cannot bring about at will (a
// file system out of inodes, a disk that fails a flush): the system's own unless a test put its
// stand-ins in.
struct FileReplaceCalls {
  int (*linkat)(int, const char*, int, const char*, int) = ::linkat;
  int (*fsync)(int) = ::fsync;
};
FileReplaceCalls& fileReplaceCalls();

}  // namespace corefoundation
