/*
 * Resolves a declared encoding name to a 256-entry map from byte to character. The name is first
 * normalised, then looked up among the aliases and after them the modules, and the entry found
 * selects the map to copy out.
 */
#include "platform/foundation/xml_encodings.h"

#include <algorithm>
#include <span>

#include "platform/foundation/xml_encoding_tables.h"

namespace foundation {

namespace {

using xml_encoding_tables::EncodingName;

bool isAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Binary search, so both name tables must stay sorted by name in string_view order. The result
// points into the table, or is null when no entry matches exactly.
const EncodingName* encodingNamed(std::span<const EncodingName> names, std::string_view name) {
  const auto found =
      std::lower_bound(names.begin(), names.end(), name,
                       [](const EncodingName& entry, std::string_view key) { return entry.name < key; });
  return found != names.end() && found->name == name ? &*found : nullptr;
}

}  // namespace

std::string normalizedEncodingName(std::string_view name) {
  std::string normalized;
  bool separated = false;
  for (const char c : name) {
    if (!isAsciiAlphanumeric(c) && c != '.') {
      separated = true;
      continue;
    }
    // The separator is written only once another kept character follows, so leading and trailing
    // runs vanish: " ISO--8859-2 " becomes "iso_8859_2".
    if (separated && !normalized.empty()) normalized += '_';
    separated = false;
    normalized += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return normalized;
}

bool xmlSingleByteEncoding(std::string_view name, int (&characters)[256]) {
  const std::string normalized = normalizedEncodingName(name);
  // An alias first, also with each '.' read as '_'; then a codec's own name, which holds no '.'.
  std::string dotsAsUnderscores = normalized;
  std::replace(dotsAsUnderscores.begin(), dotsAsUnderscores.end(), '.', '_');
  const EncodingName* found = encodingNamed(xml_encoding_tables::kAliases, normalized);
  if (!found) found = encodingNamed(xml_encoding_tables::kAliases, dotsAsUnderscores);
  if (!found && normalized.find('.') == std::string::npos)
    found = encodingNamed(xml_encoding_tables::kModules, normalized);
  // Returning before the first write is what leaves the caller's array untouched on failure.
  if (!found) return false;
  const char16_t* map = xml_encoding_tables::kMaps[found->map];
  for (int byte = 0; byte < 256; ++byte)
    characters[byte] = map[byte] == xml_encoding_tables::kNoCharacter ? -1 : map[byte];
  return true;
}

}  // namespace foundation
