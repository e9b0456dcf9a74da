#include "platform/corefoundation/preferences.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/corefoundation/file_change.h"
#include "platform/corefoundation/file_lock.h"
#include "platform/corefoundation/preferences_domain.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/filesystem.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/xml_plist_cache.h"

namespace corefoundation {

namespace {

using foundation::NSDictionary;
using foundation::NSMutableDictionary;

// This process's changes not yet synchronised: domain -> key -> value (null: the key is removed).
using DomainChanges = std::map<std::string, Ref<Object>, std::less<>>;
struct PendingChanges {
  std::map<std::string, DomainChanges, std::less<>> byDomain;
  std::set<std::string, std::less<>> refusedSinceSynchronize;  // domains with a value refused
  std::vector<PreferencesWriteFailure> failures;               // not yet taken
};

PendingChanges* pendingChanges() {
  objc::Runtime* runtime = objc::Runtime::current();
  return runtime ? &runtime->local<PendingChanges>() : nullptr;
}

// A domain whose lock this thread holds through a PreferencesDomainLock: its file as a name in its
// folder, opened beneath the device's root when the lock was taken, and the file's content as last
// read or written under the lock. Nobody else writes the file while the lock is held, so the reads
// and the synchronise made under it take these instead of opening the folder and reading the file
// again. Nor do they lock it again: a second FileLock on a held file would wait for itself, since
// each lock opens its own file description.
struct HeldDomain {
  foundation::DeviceFileEntry file;
  std::optional<foundation::FileContent> content;
};
std::map<std::string, HeldDomain, std::less<>>& heldDomains() {
  thread_local std::map<std::string, HeldDomain, std::less<>> held;
  return held;
}
HeldDomain* heldDomain(std::string_view domain) {
  auto held = heldDomains().find(domain);
  return held == heldDomains().end() ? nullptr : &held->second;
}

// The content of an accepted domain's file: as last read or written under this thread's lock on it,
// else read now, through the folder the lock was taken in when it is held, else beneath the
// device's root.
foundation::FileContent currentContent(std::string_view domain) {
  HeldDomain* held = heldDomain(domain);
  if (held && held->content) return *held->content;
  if (!held) return foundation::readDeviceFile(*preferencesFilePath(domain));
  held->content = foundation::readDeviceFile(held->file);
  return *held->content;
}

// The last file content this process decoded, and its top level. Readers and writes read the file
// each time (another writer may have changed it); when the bytes are the same, the objects decoded
// last (immutable) are taken instead of decoding again.
struct LastDecoded {
  std::string bytes;
  Ref<NSDictionary> topLevel;
};

// The file's top level; null when it cannot be read, is not a property list, or is not a dictionary.
Ref<NSDictionary> readTopLevel(std::string bytes) {
  objc::Runtime* runtime = objc::Runtime::current();
  LastDecoded* last = runtime ? &runtime->local<LastDecoded>() : nullptr;
  if (last && last->topLevel && last->bytes == bytes) return last->topLevel;
  Ref<NSDictionary> topLevel =
      objc::ref_dynamic_cast<NSDictionary>(foundation::decodePropertyListKeepingXmlAsBinary(bytes));
  if (last && topLevel) *last = {std::move(bytes), topLevel};
  return topLevel;
}

// An independent immutable copy, so later changes to the caller's object never reach the store.
Ref<Object> propertyListCopy(const Object* value) {
  auto bytes = foundation::encodeBinaryPropertyList(value);
  return bytes ? foundation::decodePropertyList(*bytes) : nullptr;
}

// Merges `changes` into the file under its lock and replaces the file. Nothing, or why it failed.
std::optional<std::string> writeChanges(std::string_view domain, const DomainChanges& changes) {
  std::optional<FileLock> lock;
  foundation::DeviceFileEntry locked;
  HeldDomain* held = heldDomain(domain);
  const std::string devicePath = *preferencesFilePath(domain);
  if (!held)
    if (auto failure = lockDeviceFile(devicePath, locked, lock)) return failure;

  Ref<NSMutableDictionary> merged;
  FileChange change{"preferences", devicePath,
                    [&](std::string bytes) {
                      Ref<NSDictionary> topLevel = readTopLevel(std::move(bytes));
                      if (topLevel) merged = topLevel->mutableCopy();
                      return topLevel != nullptr;
                    },
                    [&] {
                      if (!merged) merged = NSMutableDictionary::make();
                      for (const auto& [key, value] : changes) {
                        if (value)
                          merged->setObject(value.get(), key);
                        else
                          merged->removeObjectForKey(key);
                      }
                      return foundation::encodeBinaryPropertyList(merged.get());
                    }};
  if (!held) return changeLockedFile(locked, change).failure;
  const foundation::FileContent known = currentContent(domain);
  held->content.reset();  // read again should the replacement fail
  FileChangeOutcome outcome = changeLockedFile(held->file, change, &known);
  if (!outcome.failure)
    held->content = foundation::FileContent{foundation::ReadOutcome::Read, std::move(outcome.content)};
  return outcome.failure;
}

// A refused domain as a failure names it: printable ASCII, cut short, since it comes from data.
std::string shownDomain(std::string_view domain) {
  constexpr std::size_t kShown = 64;
  std::string shown;
  for (char c : domain.substr(0, kShown)) shown += c >= 0x20 && c < 0x7f ? c : '?';
  if (domain.size() > kShown) shown += "...";
  return shown;
}

std::string_view textOf(const NSString* string) {
  return string ? std::string_view(string->utf8()) : std::string_view();
}

}  // namespace

Ref<Object> CFPreferencesCopyAppValue(std::string_view key, std::string_view applicationID) {
  PendingChanges* pending = pendingChanges();
  if (!pending || !isValidPreferenceDomain(applicationID)) return nullptr;
  if (auto domain = pending->byDomain.find(applicationID); domain != pending->byDomain.end())
    if (auto change = domain->second.find(key); change != domain->second.end()) return change->second;
  foundation::FileContent content = currentContent(applicationID);
  if (content.outcome != foundation::ReadOutcome::Read) return nullptr;
  Ref<NSDictionary> topLevel = readTopLevel(std::move(content.bytes));
  return topLevel ? Ref<Object>(topLevel->objectForKey(key)) : nullptr;
}

Ref<NSDictionary> copyStoredDomain(std::string_view applicationID) {
  if (!isValidPreferenceDomain(applicationID)) return nullptr;
  if (heldDomain(applicationID)) {
    foundation::FileContent content = currentContent(applicationID);
    return content.outcome == foundation::ReadOutcome::Read ? readTopLevel(std::move(content.bytes))
                                                            : nullptr;
  }
  // A hook library reads the file whole after each change, so the bytes are seldom the last ones
  // read: they are decoded afresh (an XML store from the binary form kept of it) rather than
  // compared with and kept beside the last.
  return objc::ref_dynamic_cast<NSDictionary>(foundation::readDevicePropertyListFile(
      *preferencesFilePath(applicationID), &foundation::decodePropertyListKeepingXmlAsBinary));
}

Ref<Object> CFPreferencesCopyAppValue(const NSString* key, const NSString* applicationID) {
  if (!key || !applicationID) return nullptr;
  return CFPreferencesCopyAppValue(textOf(key), textOf(applicationID));
}

void CFPreferencesSetAppValue(std::string_view key, Object* value, std::string_view applicationID) {
  PendingChanges* pending = pendingChanges();
  if (!pending) return;
  if (!isValidPreferenceDomain(applicationID)) {
    pending->failures.push_back({shownDomain(applicationID), "not a valid domain name"});
    return;
  }
  Ref<Object> copy;
  if (value) {
    copy = propertyListCopy(value);
    if (!copy) {
      pending->failures.push_back(
          {*preferencesFilePath(applicationID), "a value a property list cannot hold"});
      pending->refusedSinceSynchronize.emplace(applicationID);
      return;
    }
  }
  auto& changes = pending->byDomain[std::string(applicationID)];
  changes.insert_or_assign(std::string(key), std::move(copy));
}

void CFPreferencesSetAppValue(const NSString* key, Object* value, const NSString* applicationID) {
  if (!key || !applicationID) return;
  CFPreferencesSetAppValue(textOf(key), value, textOf(applicationID));
}

bool CFPreferencesAppSynchronize(std::string_view applicationID) {
  PendingChanges* pending = pendingChanges();
  if (!pending || !isValidPreferenceDomain(applicationID)) return false;
  bool saved = true;
  if (auto refused = pending->refusedSinceSynchronize.find(applicationID);
      refused != pending->refusedSinceSynchronize.end()) {
    pending->refusedSinceSynchronize.erase(refused);
    saved = false;  // already reported when it was refused
  }
  auto domain = pending->byDomain.find(applicationID);
  if (domain == pending->byDomain.end() || domain->second.empty()) return saved;

  const std::string devicePath = *preferencesFilePath(applicationID);
  std::optional<std::string> failure = writeChanges(applicationID, domain->second);
  // Written or not, the changes are done with: one that failed is reported and dropped, never
  // written later over keys another writer stored since.
  pending->byDomain.erase(domain);
  if (failure) {
    pending->failures.push_back({devicePath, std::move(*failure)});
    return false;
  }
  return saved;
}

std::vector<PreferencesWriteFailure> takePreferencesWriteFailures() {
  PendingChanges* pending = pendingChanges();
  return pending ? std::exchange(pending->failures, {}) : std::vector<PreferencesWriteFailure>{};
}

bool CFPreferencesAppSynchronize(const NSString* applicationID) {
  return applicationID && CFPreferencesAppSynchronize(textOf(applicationID));
}

PreferencesDomainLock::PreferencesDomainLock(std::string_view applicationID) {
  if (heldDomain(applicationID)) {  // nested: the outer scope's lock covers this one
    held_ = true;
    return;
  }
  if (!isValidPreferenceDomain(applicationID)) return;
  foundation::DeviceFileEntry file;
  if (lockDeviceFile(*preferencesFilePath(applicationID), file, lock_)) {
    lock_.reset();
    return;
  }
  domain_ = applicationID;
  heldDomains().insert_or_assign(domain_, HeldDomain{std::move(file), std::nullopt});
  held_ = true;
}

PreferencesDomainLock::~PreferencesDomainLock() {
  if (lock_) heldDomains().erase(domain_);
}

}  // namespace corefoundation
