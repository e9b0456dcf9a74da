// Where a preference domain lives on the device, and which domain names are accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corefoundation {

inline constexpr std::string_view kPreferencesFolder = "/private/var/mobile/Library/Preferences";

// Reverse-DNS names only: labels of letters, digits, '-' and '_', joined by single dots. A domain
// comes from data (a row list's `defaults`) and becomes a file name, so nothing else gets through.
bool isValidPreferenceDomain(std::string_view domain);

// The device path of the domain's file; nothing for a refused domain.
std::optional<std::string> preferencesFilePath(std::string_view domain);

}  // namespace corefoundation
