// A dictionary's entries as libplist reads them: another program's own view of a property list,
// independent of the store's reader, for tests that compare the two.
#pragma once

#include <plist/plist.h>

#include <cstdlib>
#include <map>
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

}  // namespace test_support
