#include "platform/corefoundation/preferences_domain.h"

namespace corefoundation {

namespace {
constexpr std::size_t kMaxDomainLength = 200;  // leaves room for the suffixes beside the file

bool isLabelCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
}  // namespace

bool isValidPreferenceDomain(std::string_view domain) {
  if (domain.empty() || domain.size() > kMaxDomainLength) return false;
  bool labelStart = true;
  for (char c : domain) {
    if (c == '.') {
      if (labelStart) return false;  // empty label: leading dot or ".."
      labelStart = true;
    } else if (isLabelCharacter(c)) {
      labelStart = false;
    } else {
      return false;
    }
  }
  return !labelStart;  // no trailing dot
}

std::optional<std::string> preferencesFilePath(std::string_view domain) {
  if (!isValidPreferenceDomain(domain)) return std::nullopt;
  std::string path(kPreferencesFolder);
  path += '/';
  path += domain;
  path += ".plist";
  return path;
}

}  // namespace corefoundation
