// Whole-file replacement that a crash cannot tear: the new content goes to a fresh temporary file
// in the target's folder, is flushed to disk, renamed over the target, and the folder is flushed.
// Callers serialise writers of one target (FileLock); these helpers rely on it for the clean-up of
// temporaries left by a writer that died.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corefoundation {

// Whether a replacement is flushed to disk before it is reported done. Unflushed, every reader still
// finds the old file or the new one whole; only a crash of the machine may lose the new one. For
// files written by the hundred, where a flush each would cost seconds.
enum class Flush { ToDisk, No };

// Replaces `target` with `bytes`. False on any failure, with `target` left as it was and errno
// saying why.
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           Flush flush = Flush::ToDisk);

// Keeps `target` under the first free name "<target name>.unreadable-<n>" (n from 1) in its folder,
// leaving `target` itself in place to be replaced. The kept name, or nothing on failure.
std::optional<std::filesystem::path> keepFileAside(const std::filesystem::path& target);

// Removes temporaries of `target` that a writer killed mid-write left behind. Call under the lock.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace corefoundation
