// Whole-file replacement that a crash cannot tear: the new content goes to a fresh temporary file
// in the target's folder, is flushed to disk, renamed over the target, and the folder is flushed.
// Every helper takes the target as a name in an open folder and works with the calls that take a
// folder and a name, so nothing walks a path again and nothing needs /proc.
//
// A temporary is named ".tmp-<hash of the target's name>-<six letters or digits>", and its writer
// holds an exclusive flock on it from the moment it exists until it is renamed or removed. A
// temporary of that exact shape that nobody holds is one a killed writer left, and only such a one
// is ever removed: a writer on another device sharing the folder keeps its own, and a file a person
// put there (whatever its name) is never taken for one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_descriptor.h"

namespace corefoundation {

// Whether new content is flushed to disk before it is put in place. Unflushed, every reader still
// finds the old file or the new one whole; only a crash of the machine may lose the new one. For
// files written by the hundred, where the caller flushes them all at once before putting them in
// place (syncfs), since a flush each would cost seconds.
enum class Flush { ToDisk, No };

// New content for the file `name` in an open folder, written whole to a temporary beside it and not
// yet in place. The folder must stay open while this lives; the temporary is held (see above) until
// it is put in place or dropped, and a replacement dropped unused removes its temporary.
class FileReplacement {
 public:
  // Writes `bytes` to a fresh temporary with the mode the file has (a new file's: 0666 less the
  // umask; a link in the target's place is replaced, never followed). Nothing on failure, with
  // errno saying why and nothing left behind. The temporary's name fits beside any name a folder
  // can hold.
  static std::optional<FileReplacement> write(int folder, const std::string& name, std::string_view bytes,
                                              Flush flush);
  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&& other) noexcept;
  ~FileReplacement();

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

// Replaces the file `name` in the open folder with `bytes`, flushed to disk, and flushes the folder.
// False on any failure, with the file left as it was and errno saying why.
bool replaceFileAtomically(int folder, const std::string& name, std::string_view bytes);

// Where a file's content is kept aside: its name in the folder, and whether it was kept there
// before (nothing new was made, and nothing new needs saying).
struct KeptAside {
  std::string name;
  bool keptBefore = false;
};
// Keeps the file `name` in the open folder under the first free name "<name>.unreadable-<n>" (n from
// 1), leaving the file itself in place to be replaced; when one of those names already holds this
// very file, that one. Nothing on failure (errno says why).
std::optional<KeptAside> keepFileAside(int folder, const std::string& name);

// Removes the temporaries of the file `name` in the open folder that writers killed mid-write left
// behind, looking through the whole folder.
void removeStaleTemporaries(int folder, const std::string& name);
// The same, done once for each file in the life of the process: a killed writer's temporary is
// litter, not a fault, so a write need not look through a folder of thousands of other files
// every time. A child process forked from this one looks once more for itself.
void removeStaleTemporariesOnce(int folder, const std::string& name);

// The same in steps, for a caller clearing many files of one folder: the names of temporaries in
// the folder (of any file), whether one is a temporary of the file `name`, and the removal of one
// that nobody holds (true when it was removed).
std::vector<std::string> temporariesIn(int folder);
bool isTemporaryOf(std::string_view temporary, std::string_view name);
bool removeTemporaryIfStale(int folder, const std::string& temporary);

}  // namespace corefoundation
