/*
 * Each writer here ends in updateDictionary, which edits a mutable copy of the freshly read
 * dictionary under the domain's lock and runs the posts after the lock's scope has closed.
 */
#include "store/write.h"

#include "platform/corefoundation/preferences.h"
#include "store/names.h"
#include "store/read.h"

namespace store {

Written updateDictionary(std::string_view name, const Edit& edit, const Posts& posts) {
  Written written;
  {
    // Nobody writes the file between this read and the synchronise: keys written meanwhile by
    // another writer are in the copy, and stay.
    corefoundation::PreferencesDomainLock lock(kDomain);
    // The edit works on a copy, so the dictionary the read returned stays as it was.
    written.dictionary = readDictionary(name)->mutableCopy();
    if (edit) edit(*written.dictionary);
    corefoundation::CFPreferencesSetAppValue(name, written.dictionary.get(), kDomain);
    written.synchronized = corefoundation::CFPreferencesAppSynchronize(kDomain);
  }
  if (posts) posts();
  return written;
}

Written writeDictionary(std::string_view name, std::span<const Change> changes, const Posts& posts) {
  return updateDictionary(
      name,
      [&](NSMutableDictionary& dictionary) {
        // Set in order: with two changes to one key, the later non-null value stands.
        for (const Change& change : changes)
          if (change.value) dictionary.setObject(change.value.get(), change.key);
      },
      posts);
}

Written writeDictionary(std::string_view name, std::initializer_list<Change> changes, const Posts& posts) {
  // The span is used only during this call, while the list's array is still alive.
  return writeDictionary(name, std::span<const Change>(changes.begin(), changes.size()), posts);
}

Written writeValue(std::string_view name, std::string_view key, Object* value, const Posts& posts) {
  return writeDictionary(name, {Change{key, value}}, posts);
}

}  // namespace store
