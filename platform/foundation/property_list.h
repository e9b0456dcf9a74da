// Property lists: the store file, bundle and filter lists, row lists. Reads the binary and XML
// forms and writes the binary form. A binary list is checked (binary_plist_check.h) and read by the
// store's own reader, which decides alone: what it does not read is not a property list. An XML
// list is read by expat and the store's own reader (xml_plist_reader.h). A list that nests too deep,
// shares objects so often that it stands for far more values or bytes than it holds, or holds what a
// read would change, is not a property list. Booleans, integers, reals, strings, arrays and dictionaries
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

// The list at a device path, opened beneath the device's root as readDeviceFile does, and decoded by
// `decode`; null when the file is missing, not a regular file, unreadable, or not a property list.
// The bytes are read into room kept for the thread's next read.
Ref<Object> readDevicePropertyListFile(std::string_view devicePath,
                                       Ref<Object> (*decode)(std::string_view) = decodePropertyList);

}  // namespace foundation
