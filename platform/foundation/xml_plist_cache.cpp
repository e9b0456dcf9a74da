/*
 * Decodes a property list while remembering the last XML content in binary form, shared by all
 * threads. The mutex guards only the pointer, so comparing and decoding run outside it; threads
 * that miss together each decode, and the last to store wins.
 */
#include "platform/foundation/xml_plist_cache.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/binary_plist_layout.h"
#include "platform/foundation/property_list.h"

namespace foundation {

namespace {

struct DecodedXml {
  std::string xml;
  std::optional<std::string> binary;  // nothing: the XML is not a property list
};

}  // namespace

Ref<Object> decodePropertyListKeepingXmlAsBinary(std::string_view bytes) {
  if (bytes.starts_with(kBinaryPlistMagic)) return decodePropertyList(bytes);
  static std::mutex mutex;
  static std::shared_ptr<const DecodedXml> last;
  std::shared_ptr<const DecodedXml> decoded;
  {
    const std::lock_guard lock(mutex);
    decoded = last;
  }
  if (decoded && decoded->xml == bytes)
    return decoded->binary ? decodePropertyList(*decoded->binary) : nullptr;
  Ref<Object> read = decodePropertyList(bytes);
  std::optional<std::string> binary = read ? encodeBinaryPropertyList(read) : std::nullopt;
  // Storing this would leave `binary` empty, and the next call with the same bytes would wrongly
  // return null.
  if (read && !binary) return read;  // nothing to keep it as
  auto made = std::make_shared<const DecodedXml>(DecodedXml{std::string(bytes), std::move(binary)});
  const std::lock_guard lock(mutex);
  last = std::move(made);
  return read;
}

}  // namespace foundation
