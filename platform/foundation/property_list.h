// Property lists: the store file, bundle and filter lists, row lists. Reads the binary and XML
// forms and writes the binary form: the common binary lists with the store's own reader, every
// binary list with its own writer, everything else with libplist. A list is checked before any
// reader builds from it (binary_plist_check.h, xml_plist_check.h), so one that nests too deep,
// shares lists so often that it stands for far more values than it holds, or holds what a read
// would change, is not a property list. Booleans, integers, reals, strings, arrays and dictionaries
// map to NSNumber (kind kept), NSString, NSArray and NSDictionary; data, dates and UIDs, which the
// system never writes, to NSData, NSDate and CFKeyedArchiverUID, kept unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

// Null for bytes that are not a property list.
Ref<Object> decodePropertyList(std::string_view bytes);
// The binary form of `object`; nothing for an object a property list cannot hold.
std::optional<std::string> encodeBinaryPropertyList(const Object* object);
std::optional<std::string> encodeXmlPropertyList(const Object* object);

namespace detail {
// The general reader and writer alone (libplist), without the checks before the reader: what
// decodePropertyList and encodeBinaryPropertyList fall back on, for tests that compare them with the
// store's own.
Ref<Object> decodeWithLibplist(std::string_view bytes);
std::optional<std::string> encodeWithLibplist(const Object* object);
}  // namespace detail

// The list at a device path, opened beneath the device's root as readDeviceFile does; null when the
// file is missing, not a regular file, unreadable, or not a property list.
Ref<Object> readDevicePropertyListFile(std::string_view devicePath);

}  // namespace foundation
