// A program outside every process of the device changing the store, as another writer would: a
// fresh read, one key, no post.
#pragma once

#include <string>
#include <string_view>

#include "platform/objc/object.h"

namespace device_tool {

// A place in the store: `dictionary.key`, or a top-level `key` when `dictionary` is empty.
struct StorePlace {
  std::string dictionary;
  std::string key;
};

// Stores `value` (null: removes the key) at `place`. Runs in the caller's runtime, with the device's
// files installed. Answers "" or why the store file could not be written ("FILE: REASON").
std::string writeAsOutsideWriter(const StorePlace& place, objc::Object* value);

}  // namespace device_tool
