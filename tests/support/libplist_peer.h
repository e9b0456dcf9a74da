// libplist's reader and writers of property lists, to and from the store's objects: the peer that
// tests compare the store's own reader and writer with, and the XML writer they make fixtures with.
// The platform reads and writes no list with libplist.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/nsobject.h"

namespace test_support {

// The list libplist reads from `bytes` (either form), with none of the platform's checks; null
// where it reads none or one the store's objects cannot hold.
foundation::Ref<foundation::Object> decodeWithLibplist(std::string_view bytes);
// libplist's binary and XML forms of `object`; nothing for an object no property list holds, or
// one whose shared lists add more than kMaxPropertyListValues values.
std::optional<std::string> encodeWithLibplist(const foundation::Object* object);
std::optional<std::string> encodeXmlPropertyList(const foundation::Object* object);

// A binary list's `bytes` with each empty UTF-16 string an empty ASCII one, which libplist reads where
// it refuses the other: the list as plistlib reads it, in a form libplist reads alike.
std::string withEmptyUtf16StringsAsAscii(std::string bytes);

}  // namespace test_support
