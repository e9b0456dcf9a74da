// The write protocol: the one way every writer changes an area dictionary. It takes the dictionary
// fresh from the store (so keys written meanwhile by another writer survive), sets the writer's
// keys, writes the whole dictionary back, has the domain reach the store file, and only then runs
// the writer's posts, so an observer that reads the file on the notification sees the change.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/foundation/dictionary.h"

namespace store {

using foundation::NSMutableDictionary;
using objc::Object;
using objc::Ref;

struct Change {
  std::string_view key;
  Ref<Object> value;  // null: the key is left as it is (the store never removes a value)
};

// Posts the writer's notifications, in its order. Kept as a callback so the store needs no
// notification centre.
using Posts = std::function<void()>;

struct Written {
  Ref<NSMutableDictionary> dictionary;  // what was written: the writer's new working copy
  bool synchronized = false;            // false: the file could not be written; the change stays
                                        // pending in this process (its own reads see it)
};

// Stores `changes` in the area dictionary `name` in one pass, then runs `posts` (also after a failed
// synchronise, as a writer does not check it).
Written writeDictionary(std::string_view name, std::span<const Change> changes, const Posts& posts = {});
Written writeDictionary(std::string_view name, std::initializer_list<Change> changes,
                        const Posts& posts = {});
// The common case: one key.
Written writeValue(std::string_view name, std::string_view key, Object* value, const Posts& posts = {});

}  // namespace store
