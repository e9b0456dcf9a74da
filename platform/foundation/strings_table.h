// Strings tables (`Localizable.strings`): the old-style text form (`"key" = "value";` with
// comments and escapes, UTF-8 or UTF-16 with a byte-order mark) and the binary or XML
// property-list forms. Outside bytes: anything malformed is refused whole, never half-read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

using StringsTable = std::map<std::string, std::string, std::less<>>;

std::optional<StringsTable> parseStringsTable(std::string_view bytes);

}  // namespace foundation
