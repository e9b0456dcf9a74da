#include "platform/foundation/property_list.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/foundation/array.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/number.h"
#include "platform/foundation/string.h"

namespace foundation {

namespace {

struct PlistDeleter {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

constexpr int kMaxDepth = 64;  // deeper nesting is refused rather than recursed into

Ref<Object> fromNode(plist_t node, int depth) {
  if (!node || depth > kMaxDepth) return nullptr;
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return NSNumber::numberWithBool(value != 0);
    }
    case PLIST_UINT: {
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // libplist keeps negative integers as their 64-bit pattern.
      return NSNumber::numberWithInteger(static_cast<long long>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return NSNumber::numberWithDouble(value);
    }
    case PLIST_STRING: {
      char* value = nullptr;
      plist_get_string_val(node, &value);
      Ref<NSString> string = NSString::make(value ? value : "");
      std::free(value);
      return string;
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
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        if (!value) {
          std::free(key);
          break;
        }
        Ref<Object> item = fromNode(value, depth + 1);
        if (item && key)
          entries.insert_or_assign(key, item);
        else
          ok = false;
        std::free(key);
        if (!ok) break;
      }
      std::free(it);
      return ok ? NSDictionary::make(std::move(entries)) : nullptr;
    }
    default:
      return nullptr;  // data, dates, UIDs: never stored by this system
  }
}

plist_t toNode(const Object* object, int depth) {
  if (!object || depth > kMaxDepth) return nullptr;
  if (auto* number = dynamic_cast<const NSNumber*>(object)) {
    switch (number->kind()) {
      case NSNumber::Kind::Bool:
        return plist_new_bool(number->boolValue());
      case NSNumber::Kind::Integer:
        return plist_new_uint(static_cast<uint64_t>(number->longLongValue()));
      case NSNumber::Kind::Float:
      case NSNumber::Kind::Double:
        return plist_new_real(number->doubleValue());
    }
  }
  if (auto* string = dynamic_cast<const NSString*>(object)) return plist_new_string(string->UTF8String());
  if (auto* array = dynamic_cast<const NSArray*>(object)) {
    plist_t node = plist_new_array();
    for (const Ref<Object>& item : *array) {
      plist_t child = toNode(item.get(), depth + 1);
      if (!child) {
        plist_free(node);
        return nullptr;
      }
      plist_array_append_item(node, child);
    }
    return node;
  }
  if (auto* dictionary = dynamic_cast<const NSDictionary*>(object)) {
    plist_t node = plist_new_dict();
    for (const auto& [key, value] : dictionary->entries()) {
      plist_t child = toNode(value.get(), depth + 1);
      if (!child) {
        plist_free(node);
        return nullptr;
      }
      plist_dict_set_item(node, key.c_str(), child);
    }
    return node;
  }
  return nullptr;
}

template <class Writer>
std::optional<std::string> encode(const Object* object, Writer writer) {
  PlistPtr node(toNode(object, 0));
  if (!node) return std::nullopt;
  char* bytes = nullptr;
  uint32_t length = 0;
  writer(node.get(), &bytes, &length);
  if (!bytes) return std::nullopt;
  std::string out(bytes, length);
  std::free(bytes);
  return out;
}

}  // namespace

Ref<Object> decodePropertyList(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > UINT32_MAX) return nullptr;
  // The XML reader accepts a document cut short; a truncated file must read as unreadable.
  if (!bytes.starts_with("bplist")) {
    const auto end = bytes.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos || !bytes.substr(0, end + 1).ends_with("</plist>")) return nullptr;
  }
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  PlistPtr owner(root);
  return fromNode(root, 0);
}

std::optional<std::string> encodeBinaryPropertyList(const Object* object) {
  return encode(object, plist_to_bin);
}
std::optional<std::string> encodeXmlPropertyList(const Object* object) {
  return encode(object, plist_to_xml);
}

Ref<Object> readPropertyListFile(const std::filesystem::path& hostPath) {
  std::ifstream file(hostPath, std::ios::binary);
  if (!file) return nullptr;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return nullptr;
  return decodePropertyList(bytes);
}

}  // namespace foundation
