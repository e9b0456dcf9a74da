// The reader of XML property lists: expat parses the XML in one pass, without recursion, and each
// element becomes its value as it closes, so reading costs in step with the file. XML decides what
// the text says (line ends, references, CDATA sections, comments and processing instructions left
// out, the encoding the file declares, by the names and tables of xml_encodings.h where expat does
// not know it); this reader holds it to what a property list is: a `plist` document element holding
// one value, each dictionary of keys each followed by its value, values nested within
// kMaxPropertyListDepth, no element or text of any other kind, every leaf's text one value of its
// kind (xml_plist_text.h) and every string storable. Entity declarations are refused, so no entity
// is expanded, and so is a reference to an entity the file does not declare, which XML would leave
// out unread; attribute-list declarations too, which would add work at every element.
#pragma once

#include <string_view>

#include "platform/foundation/nsobject.h"

namespace foundation {

// Null when `bytes` hold no XML property list.
Ref<Object> readXmlPropertyList(std::string_view bytes);

}  // namespace foundation
