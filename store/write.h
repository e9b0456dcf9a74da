// The write protocol: the one way every writer changes an area dictionary. Under the store file's
// lock, as one step, it takes the dictionary fresh from the store, applies the writer's change,
// writes the whole dictionary back and has the domain reach the store file, so a key another
// writer (another process, another device on the same files) stored at any moment survives. Only
// then, with the lock released, does it run the writer's posts, so an observer that reads the file
// on the notification sees the change.
//
// Every writer of an area dictionary (pages, cells, pickers, imports, Quick Edit) goes through
// `updateDictionary` or its shorthands below; never read, set and synchronise by hand.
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

// Changes the fresh copy of the dictionary in place; runs under the store's lock, so it must not post.
using Edit = std::function<void(NSMutableDictionary& dictionary)>;

// Posts the writer's notifications, in its order. Kept as a callback so the store needs no
// notification centre.
using Posts = std::function<void()>;

struct Written {
  Ref<NSMutableDictionary> dictionary;  // what was written: the writer's new working copy
  bool synchronized = false;            // false: the change is not in the store (reported as a
                                        // failed write); this process reads the file as it is
};

// The write protocol: fresh read, `edit`, write back and synchronise as one step under the store
// file's lock, then `posts` (also after a failed synchronise, as a writer does not check it).
Written updateDictionary(std::string_view name, const Edit& edit, const Posts& posts = {});

// Shorthands: `changes` set in one pass; the common case of one key.
Written writeDictionary(std::string_view name, std::span<const Change> changes, const Posts& posts = {});
Written writeDictionary(std::string_view name, std::initializer_list<Change> changes,
                        const Posts& posts = {});
Written writeValue(std::string_view name, std::string_view key, Object* value, const Posts& posts = {});

}  // namespace store
