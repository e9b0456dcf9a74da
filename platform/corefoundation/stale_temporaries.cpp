#include "platform/corefoundation/stale_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/file_descriptor.h"
#include "platform/foundation/filesystem.h"

namespace corefoundation {

namespace {

// A temporary's name is 28 bytes whatever its target's, and still its target's alone, so a writer
// clears only its own. Writers before named one "<name>.tmp-<six letters or digits>"; that shape is
// no longer matched at all, since a person's "Velumo.plist.tmp-backup" has it too: what such a
// writer left stays, as a file nobody reads.
constexpr std::string_view kTemporaryStart = ".tmp-";
constexpr std::string_view kHashDigits = "0123456789abcdef";
constexpr std::size_t kHashLength = 16;
constexpr std::size_t kTemporaryLength = kTemporaryStart.size() + kHashLength + 1 + kTemporaryRandomLetters;

// Whether a name has a temporary's exact shape: the start, sixteen lowercase hexadecimal digits, a
// dash and six letters or digits.
bool hasTemporaryShape(std::string_view name) {
  if (name.size() != kTemporaryLength || !name.starts_with(kTemporaryStart)) return false;
  const std::string_view hash = name.substr(kTemporaryStart.size(), kHashLength);
  const std::string_view random = name.substr(kTemporaryLength - kTemporaryRandomLetters);
  return hash.find_first_not_of(kHashDigits) == std::string_view::npos &&
         name[kTemporaryLength - kTemporaryRandomLetters - 1] == '-' &&
         random.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

// Removes a temporary that nobody holds; true when it was removed.
bool removeIfStale(int folder, const std::string& temporary) {
  const FileDescriptor file(
      ::openat(folder, temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return false;
  // Its writer holds it while it lives: one that cannot be locked now is being written.
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return false;
  // The name still stands for the file locked (a writer puts a temporary in place while it holds it,
  // so it is not renamed away in between, but its name could be made again after).
  struct stat named {};
  if (::fstatat(folder, temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
    return false;
  return ::unlinkat(folder, temporary.c_str(), 0) == 0;
}

}  // namespace

std::string temporaryPrefixOf(std::string_view name) {
  // 64-bit FNV-1a of the name, in hexadecimal.
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  std::string prefix(kTemporaryStart);
  for (int shift = 60; shift >= 0; shift -= 4) prefix += kHashDigits[(hash >> shift) & 0xf];
  return prefix + "-";
}

bool isTemporaryOf(std::string_view temporary, std::string_view name) {
  // Names are told apart by their shape first, so the hash of `name` is worked out for temporaries only.
  return hasTemporaryShape(temporary) && temporary.starts_with(temporaryPrefixOf(name));
}

void StaleTemporaryCleaner::clear(int folder, const std::string& name) {
  struct statx identity {};
  if (::statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &identity) != 0)
    return;
  const bool born = (identity.stx_mask & STATX_BTIME) != 0;
  const FolderIdentity key{identity.stx_dev_major, identity.stx_dev_minor, identity.stx_ino,
                           born ? identity.stx_btime.tv_sec : 0, born ? identity.stx_btime.tv_nsec : 0u};
  const std::lock_guard lock(mutex_);
  if (owner_ != ::getpid()) {  // a forked child is a process of its own
    folders_.clear();
    owner_ = ::getpid();
  }
  auto [found, first] = folders_.try_emplace(key);
  std::vector<std::string>& temporaries = found->second;
  if (first)
    for (std::string& entry : foundation::namesInFolder(folder))
      if (hasTemporaryShape(entry)) temporaries.push_back(std::move(entry));
  // Those of `name` leave the list as they are met, so a file met again finds none left.
  std::erase_if(temporaries, [&](const std::string& temporary) {
    if (!isTemporaryOf(temporary, name)) return false;
    removeIfStale(folder, temporary);
    return true;
  });
}

StaleTemporaryCleaner& StaleTemporaryCleaner::ofProcess() {
  static StaleTemporaryCleaner cleaner;
  return cleaner;
}

}  // namespace corefoundation
