// Application preference values (CFPreferences). A domain ("com.tarnwick.velumo2") lives in the
// property-list file "/private/var/mobile/Library/Preferences/<domain>.plist" under the device root.
//
// A process reads the file's current top level plus the changes it has made and not yet
// synchronised. Synchronising merges only the top-level keys this process changed into a fresh
// read of the file, under a lock shared by every writer (other simulated processes and other OS
// processes alike), and replaces the file atomically: two writers never undo each other's keys and
// a crash never leaves half a file. The pending changes belong to the running process (the current
// objc runtime).
//
// Domains must be reverse-DNS names (letters, digits, '.', '-', '_'); any other name is refused:
// reads answer null, writes change nothing and are reported as failed writes, synchronising
// answers false.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/corefoundation/file_lock.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/nsobject.h"
#include "platform/foundation/string.h"

namespace corefoundation {

using foundation::NSString;
using objc::Object;
using objc::Ref;

// The value stored under `key`: this process's unsynchronised change if it has one, else the
// file's. Null when absent, when the file is missing or unreadable, or the domain is refused. The
// answer is the caller's own immutable copy.
Ref<Object> CFPreferencesCopyAppValue(const NSString* key, const NSString* applicationID);
Ref<Object> CFPreferencesCopyAppValue(std::string_view key, std::string_view applicationID);

// The domain's file as stored now, read whole as another program reads it (a hook library loading
// its flags): its top-level dictionary, or null when the file is missing or cannot be read as a
// store, or the domain is refused. Unlike CFPreferencesCopyAppValue it holds none of this process's
// unsynchronised changes (a stand-in extension). The dictionary may be shared: it is immutable.
Ref<foundation::NSDictionary> copyStoredDomain(std::string_view applicationID);

// Records a change in this process: a copy of `value` replaces the key's value; a null value
// removes the key. A value a property list cannot hold, or a refused domain, is refused without a
// change and reported as a failed write; the domain's next synchronise then answers false.
void CFPreferencesSetAppValue(const NSString* key, Object* value, const NSString* applicationID);
void CFPreferencesSetAppValue(std::string_view key, Object* value, std::string_view applicationID);

// Writes this process's changes of the domain to its file. True when there was nothing to write
// or the file now holds them; false when the file could not be written, or a change was refused
// since the last synchronise. A change that could not be written is dropped (the old file stays
// intact): this process reads the file again, and a later synchronise never writes the change over
// keys another writer stored meanwhile. An unreadable file (not a property list, or far larger than
// any) is kept aside ("<domain>.plist.unreadable-N") before the new one takes its place, and the
// standard error says so once, naming both by their device paths.
bool CFPreferencesAppSynchronize(const NSString* applicationID);
bool CFPreferencesAppSynchronize(std::string_view applicationID);

// A synchronise or change that failed: the store's device path (a refused domain: the domain as
// given) and why, e.g. "Is a directory".
struct PreferencesWriteFailure {
  std::string file;
  std::string reason;
};
// The running process's failed synchronises and refused changes since the last call (a stand-in
// extension the command-line device uses to report a change that was not saved).
std::vector<PreferencesWriteFailure> takePreferencesWriteFailures();

// Holds the domain's file lock for the object's lifetime (a stand-in extension, not platform API).
// Reads, changes and synchronises of the domain made inside its scope are one step for every other
// writer: nobody can write the file between a read taken here and the synchronise that follows it.
// A synchronise of the domain on this thread inside the scope uses the held lock.
class PreferencesDomainLock {
 public:
  explicit PreferencesDomainLock(std::string_view applicationID);
  ~PreferencesDomainLock();
  PreferencesDomainLock(const PreferencesDomainLock&) = delete;
  PreferencesDomainLock& operator=(const PreferencesDomainLock&) = delete;

  // False when the lock could not be taken (refused domain, no device, folder not writable); a
  // synchronise inside the scope then tries to take it itself.
  bool held() const { return held_; }

 private:
  std::string domain_;
  std::optional<FileLock> lock_;  // empty when an outer scope on this thread holds it
  bool held_ = false;
};

}  // namespace corefoundation
