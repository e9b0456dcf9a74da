// A setting of the contract: its area dictionary and its key, checked when compiled (store/keys.h).
#pragma once

#include <string_view>

#include "store/names.h"

namespace store {

// A setting: `file[dictionary][key]`.
struct StoreKey {
  const char* dictionary;
  const char* key;
};

namespace detail {
constexpr bool isAreaDictionary(std::string_view name) {
  for (std::string_view area : kAreaDictionaries)
    if (area == name) return true;
  return false;
}
constexpr bool isKeyName(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}
// A key of the contract: a compile error unless its dictionary is one of the area dictionaries and
// its key is one word of letters and digits.
consteval StoreKey contractKey(const char* dictionary, const char* key) {
  if (!isAreaDictionary(dictionary)) throw "a shared key lives in one of the area dictionaries";
  if (!isKeyName(key)) throw "a shared key is one word of letters, digits and underscores";
  return {dictionary, key};
}
}  // namespace detail

}  // namespace store
