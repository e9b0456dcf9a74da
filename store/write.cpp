#include "store/write.h"

#include "platform/corefoundation/preferences.h"
#include "store/names.h"
#include "store/read.h"

namespace store {

Written writeDictionary(std::string_view name, std::span<const Change> changes, const Posts& posts) {
  // A fresh read, never the writer's working copy: keys written meanwhile by another writer stay.
  Written written{readDictionary(name)->mutableCopy(), false};
  for (const Change& change : changes)
    if (change.value) written.dictionary->setObject(change.value.get(), change.key);
  corefoundation::CFPreferencesSetAppValue(name, written.dictionary.get(), kDomain);
  written.synchronized = corefoundation::CFPreferencesAppSynchronize(kDomain);
  if (posts) posts();
  return written;
}

Written writeDictionary(std::string_view name, std::initializer_list<Change> changes, const Posts& posts) {
  return writeDictionary(name, std::span<const Change>(changes.begin(), changes.size()), posts);
}

Written writeValue(std::string_view name, std::string_view key, Object* value, const Posts& posts) {
  return writeDictionary(name, {Change{key, value}}, posts);
}

}  // namespace store
