// Whole-file replacement that a crash cannot tear: the new content goes to a fresh temporary file
// in the target's folder, is flushed to disk, renamed over the target, and the folder is flushed.
// Every helper takes the target as a name in an open folder and works with the calls that take a
// folder and a name, so nothing walks a path again and nothing needs /proc. Callers serialise
// writers of one target (FileLock); these helpers rely on it for the clean-up of temporaries left
// by a writer that died.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corefoundation {

// Whether a replacement is flushed to disk before it is reported done. Unflushed, every reader still
// finds the old file or the new one whole; only a crash of the machine may lose the new one. For
// files written by the hundred, where a flush each would cost seconds.
enum class Flush { ToDisk, No };

// Replaces the file `name` in the open folder with `bytes`. False on any failure, with the file left
// as it was and errno saying why. The temporary's name fits beside any name a folder can hold.
bool replaceFileAtomically(int folder, const std::string& name, std::string_view bytes,
                           Flush flush = Flush::ToDisk);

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

// Removes the temporaries of the file `name` in the open folder that a writer killed mid-write left
// behind. Call under the lock.
void removeStaleTemporaries(int folder, const std::string& name);

// The same in two steps, for a caller clearing many files of one folder: the names of temporaries
// in the folder (of any file), and whether one is a temporary of the file `name`.
std::vector<std::string> temporariesIn(int folder);
bool isTemporaryOf(std::string_view temporary, std::string_view name);

}  // namespace corefoundation
