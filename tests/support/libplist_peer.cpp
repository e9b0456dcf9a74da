#include "tests/support/libplist_peer.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/foundation/array.h"
#include "platform/foundation/big_endian.h"
#include "platform/foundation/binary_plist_check.h"
#include "platform/foundation/binary_plist_layout.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/number.h"
#include "platform/foundation/opaque_values.h"
#include "platform/foundation/storable_text.h"
#include "platform/foundation/string.h"
#include "tests/support/libplist_entries.h"

namespace test_support {

using namespace foundation;

namespace {

// libplist's binary form of one node: the header, then the node's marker and bytes at offset 8.
std::string binaryFormOf(plist_t node) {
  return test_support::libplistWritten(node, plist_to_bin);
}

// The node libplist reads from a one-object binary list holding `object` (its marker and bytes).
plist_t nodeFromBinaryObject(std::string_view object) {
  std::string binary = "bplist00";
  binary += object;
  const auto tableStart = static_cast<uint8_t>(binary.size());
  binary += '\x08';  // the offset table: the object at offset 8
  // The trailer: one-byte offsets and references, one object, the root is object 0, then the table.
  uint8_t trailer[32] = {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  trailer[31] = tableStart;
  binary.append(reinterpret_cast<const char*>(trailer), sizeof trailer);
  plist_t node = nullptr;
  plist_from_bin(binary.data(), static_cast<uint32_t>(binary.size()), &node);
  return node;
}

// libplist hands a date over only as 32-bit whole seconds and microseconds, which loses the sign of
// a fraction before 2001 and every moment past 2038 or before 1933, so a date read and written back
// would move. Its binary form holds the date as the file does, a real number of seconds (marker
// 0x33), so dates cross over in that form.
double dateSeconds(plist_t node) {
  const std::string binary = binaryFormOf(node);
  double seconds = 0;
  if (binary.size() > 8 && static_cast<uint8_t>(binary[8]) == 0x33)
    if (const auto bits = readBigEndian(binary, 9, 8)) std::memcpy(&seconds, &*bits, sizeof seconds);
  return seconds;
}

plist_t dateNode(double seconds) {
  uint64_t bits;
  std::memcpy(&bits, &seconds, sizeof bits);
  std::string object = "\x33";
  appendBigEndian(object, bits, 8);
  return nodeFromBinaryObject(object);
}

// Nor does libplist 2.2.0 have a call that tells an unsigned integer past the signed range from the
// negative one of the same 64-bit pattern, or one that makes it. Its binary form holds the former as
// a sixteen-byte integer (marker 0x14), so such integers cross over in that form too.
bool isSixteenByteInteger(plist_t node) {
  const std::string binary = binaryFormOf(node);
  return binary.size() > 8 && static_cast<uint8_t>(binary[8]) == 0x14;
}

plist_t sixteenByteIntegerNode(uint64_t value) {
  std::string object = "\x14";
  appendBigEndian(object, 0, 8);
  appendBigEndian(object, value, 8);
  return nodeFromBinaryObject(object);
}

Ref<Object> fromNode(plist_t node, int depth) {
  if (!node || depth > kMaxPropertyListDepth) return nullptr;
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return NSNumber::numberWithBool(value != 0);
    }
    case PLIST_UINT: {
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // libplist keeps negative integers as their 64-bit pattern, and unsigned ones past the signed
      // range as the same pattern, told apart only by their sixteen-byte binary form.
      if (value > uint64_t{INT64_MAX} && isSixteenByteInteger(node))
        return NSNumber::numberWithUnsignedLongLong(value);
      return NSNumber::numberWithInteger(static_cast<long long>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return NSNumber::numberWithDouble(value);
    }
    case PLIST_STRING: {
      uint64_t length = 0;
      const char* value = plist_get_string_ptr(node, &length);
      const std::string_view text = value ? std::string_view(value, length) : std::string_view();
      return isStorableText(text) ? NSString::make(text) : nullptr;
    }
    case PLIST_ARRAY: {
      Ref<NSMutableArray> array = NSMutableArray::make();
      const uint32_t size = plist_array_get_size(node);
      for (uint32_t i = 0; i < size; ++i) {
        Ref<Object> item = fromNode(plist_array_get_item(node, i), depth + 1);
        if (!item) return nullptr;
        array->addObject(item);
      }
      return array->copy();
    }
    case PLIST_DICT: {
      NSDictionary::Storage entries;
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      bool ok = true;
      for (;;) {
        plist_t value = nullptr;
        plist_dict_next_item(node, it, nullptr, &value);
        if (!value) break;
        // libplist's key reader assumes a key node; anything else is refused before it is read.
        plist_t keyNode = plist_dict_item_get_key(value);
        char* key = nullptr;
        if (PLIST_IS_KEY(keyNode)) plist_get_key_val(keyNode, &key);
        Ref<Object> item = fromNode(value, depth + 1);
        if (item && key && isStorableText(key))
          entries.insert_or_assign(key, item);
        else
          ok = false;
        std::free(key);
        if (!ok) break;
      }
      std::free(it);
      return ok ? NSDictionary::make(std::move(entries)) : nullptr;
    }
    // Kinds this system never writes, kept so a write carries them through unchanged.
    case PLIST_DATA: {
      char* bytes = nullptr;
      uint64_t length = 0;
      plist_get_data_val(node, &bytes, &length);
      std::string data(bytes ? bytes : "", bytes ? length : 0);
      std::free(bytes);
      return NSData::dataWithBytes(std::move(data));
    }
    case PLIST_DATE:
      return NSDate::dateWithTimeIntervalSinceReferenceDate(dateSeconds(node));
    case PLIST_UID: {
      uint64_t value = 0;
      plist_get_uid_val(node, &value);
      return CFKeyedArchiverUID::uidWithValue(value);
    }
    default:
      return nullptr;  // a bare key or an empty node: not a value
  }
}

// libplist's tree gives each node one parent, so an array or dictionary that several places share
// is built again at each (and the XML form spells it out at each). As the store's check counts
// them, what each place after the first adds beyond the one value of the reference must stay within
// kMaxPropertyListValues: past that, the object is refused, as the store's writer refuses it.
class NodeBuilder {
 public:
  plist_t build(const Object* object, int depth, std::uint64_t& values) {
    values = 1;
    if (!object || depth > kMaxPropertyListDepth) return nullptr;
    if (auto* number = dynamic_cast<const NSNumber*>(object)) {
      switch (number->kind()) {
        case NSNumber::Kind::Bool:
          return plist_new_bool(number->boolValue());
        case NSNumber::Kind::Integer:
          return number->isUnsignedAboveSignedRange()
                     ? sixteenByteIntegerNode(number->unsignedLongLongValue())
                     : plist_new_uint(number->unsignedLongLongValue());
        case NSNumber::Kind::Float:
        case NSNumber::Kind::Double:
          return plist_new_real(number->doubleValue());
      }
    }
    if (auto* string = dynamic_cast<const NSString*>(object))
      return isStorableText(string->utf8()) ? plist_new_string(string->UTF8String()) : nullptr;
    if (auto* data = dynamic_cast<const NSData*>(object))
      return plist_new_data(data->bytes().data(), data->bytes().size());
    if (auto* date = dynamic_cast<const NSDate*>(object))
      return dateNode(date->timeIntervalSinceReferenceDate());
    if (auto* uid = dynamic_cast<const CFKeyedArchiverUID*>(object)) return plist_new_uid(uid->value());
    const bool array = dynamic_cast<const NSArray*>(object) != nullptr;
    if (!array && !dynamic_cast<const NSDictionary*>(object)) return nullptr;
    // Built before: this place adds what it stands for, counted with it, unless it lies inside a
    // container built again, whose count holds it already.
    const auto built = built_.find(object);
    const bool again = built != built_.end();
    if (again && repeating_ == 0) {
      if (built->second - 1 > kMaxPropertyListValues - added_) return nullptr;
      added_ += built->second - 1;
    }
    repeating_ += again;
    plist_t node = array ? arrayNode(*static_cast<const NSArray*>(object), depth, values)
                         : dictionaryNode(*static_cast<const NSDictionary*>(object), depth, values);
    repeating_ -= again;
    if (node && !again) built_.emplace(object, values);
    return node;
  }

 private:
  plist_t arrayNode(const NSArray& array, int depth, std::uint64_t& values) {
    plist_t node = plist_new_array();
    for (const Ref<Object>& item : array) {
      std::uint64_t itemValues = 0;
      plist_t child = build(item.get(), depth + 1, itemValues);
      if (!child) {
        plist_free(node);
        return nullptr;
      }
      plist_array_append_item(node, child);
      values += itemValues;
    }
    return node;
  }

  plist_t dictionaryNode(const NSDictionary& dictionary, int depth, std::uint64_t& values) {
    plist_t node = plist_new_dict();
    for (const auto& [key, value] : dictionary.entries()) {
      std::uint64_t valueValues = 0;
      plist_t child = isStorableText(key) ? build(value.get(), depth + 1, valueValues) : nullptr;
      if (!child) {
        plist_free(node);
        return nullptr;
      }
      plist_dict_set_item(node, key.c_str(), child);
      values += 1 + valueValues;  // the key, then the value
    }
    return node;
  }

  std::unordered_map<const Object*, std::uint64_t> built_;  // containers built: the values they stand for
  std::uint64_t added_ = 0;                                 // what places after the first add
  int repeating_ = 0;  // containers being built again around the current one
};

std::optional<std::string> encode(const Object* object, void (*write)(plist_t, char**, uint32_t*)) {
  std::uint64_t values = 0;
  LibplistNode node(NodeBuilder().build(object, 0, values));
  if (!node) return std::nullopt;
  std::string written = test_support::libplistWritten(node.get(), write);
  if (written.empty()) return std::nullopt;  // a list in either form is never empty
  return written;
}

}  // namespace

Ref<Object> decodeWithLibplist(std::string_view bytes) {
  if (bytes.size() > UINT32_MAX) return nullptr;
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  LibplistNode owner(root);
  return fromNode(root, 0);
}

std::optional<std::string> encodeWithLibplist(const Object* object) {
  return encode(object, plist_to_bin);
}

std::optional<std::string> encodeXmlPropertyList(const Object* object) {
  return encode(object, plist_to_xml);
}

std::string withEmptyUtf16StringsAsAscii(std::string bytes) {
  // Objects may overlap in a list another program wrote, so the marker is not changed in place: an
  // empty ASCII string is added after the objects, and the table, in eight-byte offsets, names it
  // instead of each empty UTF-16 one.
  const auto trailer = foundation::readBinaryPlistTrailer(bytes);
  if (!trailer) return bytes;
  std::vector<std::uint64_t> offsets;
  bool replaced = false;
  for (std::uint64_t index = 0; index < trailer->objectCount; ++index) {
    // An entry that names no object is kept as it is, for libplist to judge as before.
    const auto entry = foundation::readBigEndian(bytes, trailer->tableStart + index * trailer->offsetSize,
                                                 trailer->offsetSize);
    const auto offset = foundation::readObjectOffset(bytes, *trailer, index);
    const bool emptyUtf16 = offset && bytes[*offset] == '\x60';
    replaced |= emptyUtf16;
    offsets.push_back(emptyUtf16 ? trailer->tableStart : entry.value_or(0));
  }
  if (!replaced) return bytes;
  std::string list = bytes.substr(0, trailer->tableStart) + "\x50";
  for (std::uint64_t offset : offsets) foundation::appendBigEndian(list, offset, 8);
  list.append(bytes, bytes.size() - 32, 6);  // the trailer's unused bytes and sort version
  list += '\x08';
  list += static_cast<char>(trailer->referenceSize);
  foundation::appendBigEndian(list, trailer->objectCount, 8);
  foundation::appendBigEndian(list, trailer->root, 8);
  foundation::appendBigEndian(list, trailer->tableStart + 1, 8);
  return list;
}

}  // namespace test_support
