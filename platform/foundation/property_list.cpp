/*
 * Picks the property-list reader from the first bytes, so callers need not know which form they
 * hold. Reading a file passes its bytes through a buffer kept for each thread and then through
 * `decode`; a failed step comes out as null.
 */
#include "platform/foundation/property_list.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/foundation/binary_plist_check.h"
#include "platform/foundation/binary_plist_layout.h"
#include "platform/foundation/binary_plist_reader.h"
#include "platform/foundation/binary_plist_writer.h"
#include "platform/foundation/file_read.h"
#include "platform/foundation/xml_plist_reader.h"

namespace foundation {

Ref<Object> decodePropertyList(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > UINT32_MAX) return nullptr;
  // The binary reader is given only bytes that passed the check; bytes without the magic go to the
  // XML reader.
  if (bytes.starts_with(kBinaryPlistMagic))
    return checkBinaryPropertyList(bytes) ? readBinaryPropertyList(bytes) : nullptr;
  return readXmlPropertyList(bytes);
}

std::optional<std::string> encodeBinaryPropertyList(const Object* object) {
  return writeBinaryPropertyList(object);
}

Ref<Object> readDevicePropertyListFile(std::string_view devicePath, Ref<Object> (*decode)(std::string_view)) {
  // The bytes are done with once decoded: their room, up to a size, is kept for the next read.
  constexpr std::size_t kKeptRoom = 1 << 20;
  thread_local std::string room;
  FileContent content = readDeviceFile(devicePath, std::move(room));
  Ref<Object> list = content.outcome == ReadOutcome::Read ? decode(content.bytes) : nullptr;
  // `decode` was given a view into these bytes, so they go back only after it returns, and its
  // result must not keep views into them. A 3 MiB buffer is not kept and is freed with `content`.
  if (content.bytes.capacity() <= kKeptRoom) room = std::move(content.bytes);
  return list;
}

}  // namespace foundation
