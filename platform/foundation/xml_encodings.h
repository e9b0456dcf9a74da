// The encodings an XML property list may declare beyond those expat knows itself (UTF-8, UTF-16,
// ISO-8859-1, US-ASCII), as other readers of the store take them: by Python's codec names and
// aliases, each byte standing for the character Python's codec makes of it, so a file reads to the
// same text here as there. The tables are Python's own (make_xml_encoding_tables.py), not the C
// library's, whose maps differ on a few bytes and whose names are another set.
#pragma once

#include <string>
#include <string_view>

namespace foundation {

// A codec name as Python normalises it before looking it up: ASCII letters in lower case, and each
// run of characters other than letters, digits and '.' made one '_' where it stands between them.
std::string normalizedEncodingName(std::string_view name);

// Puts in `characters` the character each byte stands for in the encoding `name` declares, -1 for a
// byte that stands for none; false, leaving it as it was, when no such encoding is taken.
bool xmlSingleByteEncoding(std::string_view name, int (&characters)[256]);

}  // namespace foundation
