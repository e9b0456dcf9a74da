// libplist's nodes as the tests handle them: a dictionary's entries as libplist reads them, a tree
// owned, and a node as libplist writes it. Another program's own view of a property list,
// independent of the store's reader and writer, for tests that compare the two.
#pragma once

#include <plist/plist.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace test_support {

// The entries of a libplist dictionary node by key; of a key given twice, the later entry, as the
// store reads it. The values stay owned by `dict`.
inline std::map<std::string, plist_t> libplistEntries(plist_t dict) {
  std::map<std::string, plist_t> entries;
  plist_dict_iter it = nullptr;
  plist_dict_new_iter(dict, &it);
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(dict, it, &key, &value);
    if (!value) break;
    entries[key ? key : ""] = value;
    std::free(key);
  }
  std::free(it);
  return entries;
}

// A libplist tree, freed when it goes.
struct LibplistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using LibplistNode = std::unique_ptr<void, LibplistFree>;

// The node as libplist's `write` (plist_to_bin or plist_to_xml) writes it; empty where it writes
// nothing.
inline std::string libplistWritten(plist_t node, void (*write)(plist_t, char**, uint32_t*)) {
  char* bytes = nullptr;
  uint32_t length = 0;
  write(node, &bytes, &length);
  std::string written(bytes ? bytes : "", bytes ? length : 0);
  std::free(bytes);
  return written;
}

}  // namespace test_support
