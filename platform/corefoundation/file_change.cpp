#include "platform/corefoundation/file_change.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/corefoundation/file_replace.h"

namespace corefoundation {

namespace {

std::string reasonOf(int error) {
  return std::strerror(error);
}

// Says on the standard error, once for each file set aside, that the file was unreadable and where
// its content is kept: otherwise its content would seem lost without a word. The paths are the
// device's, as a scenario's steps and the store's failures name files (a run without a root folder
// removes the host's folder at its end).
void reportKeptAside(const FileChange& change, const std::string& keptName) {
  const std::string devicePath(change.devicePath);
  const std::string keptPath = std::filesystem::path(devicePath).replace_filename(keptName).string();
  std::fprintf(stderr, "%.*s: %s cannot be read; its content is kept in %s\n", int(change.speaker.size()),
               change.speaker.data(), devicePath.c_str(), keptPath.c_str());
  std::fflush(stderr);
}

}  // namespace

std::optional<std::string> lockDeviceFile(std::string_view devicePath, foundation::DeviceFileEntry& file,
                                          std::optional<FileLock>& lock) {
  file = foundation::openDeviceFileEntry(devicePath, true);
  if (!file.folder) return "cannot make its folder: " + reasonOf(file.error);
  lock.emplace(file.folder.get(), file.name + ".lock");
  if (!lock->held()) return "cannot lock it: " + reasonOf(lock->error());
  return std::nullopt;
}

FileChangeOutcome changeLockedFile(const foundation::DeviceFileEntry& file, const FileChange& change,
                                   const foundation::FileContent* known) {
  // The file as a name in the folder the lock was taken in: the name itself is replaced or kept
  // aside, never followed, and read through that folder, never by its path again.
  // What its killed writers left beside it is cleared by the write (FileReplacement::write).
  const int folder = file.folder.get();

  // Read under the lock: whatever another writer stored meanwhile is the base.
  foundation::FileContent content = known ? *known : foundation::readDeviceFile(file);
  if (content.outcome == foundation::ReadOutcome::Failed) return {foundation::failureReason(content), {}};
  const bool taken =
      content.outcome == foundation::ReadOutcome::Read && change.takeBase(std::move(content.bytes));
  if (!taken && content.outcome != foundation::ReadOutcome::Missing) {
    const std::optional<KeptAside> kept = keepFileAside(folder, file.name);
    if (!kept) return {"cannot keep its unreadable content aside: " + reasonOf(errno), {}};
    // Content a change that failed kept already is not kept again, nor said again.
    if (!kept->keptBefore) reportKeptAside(change, kept->name);
  }

  std::optional<std::string> bytes = change.newContent();
  // Every value was read or given as one a property list holds; what no writer may write is more
  // than a reader takes (arrays or dictionaries shared past the bound), and the file is then left as
  // it was.
  if (!bytes) return {"its changed content is more than a property list the device reads may hold", {}};
  if (!replaceFileAtomically(folder, file.name, *bytes)) return {reasonOf(errno), {}};
  return {std::nullopt, std::move(*bytes)};
}

}  // namespace corefoundation
