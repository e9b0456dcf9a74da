#include "platform/foundation/xml_plist_reader.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/array.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/number.h"
#include "platform/foundation/storable_text.h"
#include "platform/foundation/string.h"
#include "platform/foundation/xml_encodings.h"
#include "platform/foundation/xml_plist_text.h"

namespace foundation {

namespace {

enum class Leaf { None, Key, String, Integer, Real, True, False, Data, Date };

struct LeafName {
  const char* name;
  Leaf leaf;
};
constexpr LeafName kLeaves[] = {
    {"key", Leaf::Key},   {"string", Leaf::String}, {"integer", Leaf::Integer}, {"real", Leaf::Real},
    {"true", Leaf::True}, {"false", Leaf::False},   {"data", Leaf::Data},       {"date", Leaf::Date},
};

Leaf leafNamed(const char* name) {
  for (const LeafName& leaf : kLeaves)
    if (std::strcmp(leaf.name, name) == 0) return leaf.leaf;
  return Leaf::None;
}

// An array or dictionary being read: what it holds so far.
struct Container {
  bool dictionary = false;
  std::vector<Ref<Object>> items;
  NSDictionary::Storage entries;
  std::optional<std::string> key;  // a dictionary's key read, its value not yet
};

// An encoding expat does not know itself, named in the XML declaration: one other readers take,
// each byte standing for the character they read (xml_encodings.h). Any other is refused.
int XMLCALL tabledEncoding(void*, const XML_Char* name, XML_Encoding* info) {
  if (!xmlSingleByteEncoding(name, info->map)) return XML_STATUS_ERROR;
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

struct ParserDeleter {
  void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

class XmlPlistReader {
 public:
  Ref<Object> read(std::string_view bytes) {
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser) return nullptr;
    parser_ = parser.get();
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, onStart, onEnd);
    XML_SetCharacterDataHandler(parser_, onText);
    XML_SetEntityDeclHandler(parser_, onEntityDeclaration);
    XML_SetSkippedEntityHandler(parser_, onSkippedEntity);
    XML_SetAttlistDeclHandler(parser_, onAttributeListDeclaration);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetUnknownEncodingHandler(parser_, tabledEncoding, nullptr);
    // One call for the whole file where it fits: expat then scans each token once.
    do {
      const std::size_t chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
      const bool last = chunk == bytes.size();
      if (XML_Parse(parser_, bytes.data(), static_cast<int>(chunk), last) != XML_STATUS_OK) return nullptr;
      bytes.remove_prefix(chunk);
    } while (!bytes.empty());
    return failed_ || !closed_ ? nullptr : std::move(root_);
  }

 private:
  static XmlPlistReader& of(void* data) { return *static_cast<XmlPlistReader*>(data); }
  static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char**) { of(data).start(name); }
  static void XMLCALL onEnd(void* data, const XML_Char*) { of(data).end(); }
  static void XMLCALL onText(void* data, const XML_Char* text, int length) {
    of(data).text(std::string_view(text, static_cast<std::size_t>(length)));
  }
  static void XMLCALL onEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int,
                                          const XML_Char*, const XML_Char*, const XML_Char*,
                                          const XML_Char*) {
    of(data).fail();
  }
  static void XMLCALL onSkippedEntity(void* data, const XML_Char*, int) { of(data).fail(); }
  // expat gives every element the attributes declared for its type with a default, so a file of n
  // declarations and n elements would cost n^2.
  static void XMLCALL onAttributeListDeclaration(void* data, const XML_Char*, const XML_Char*,
                                                 const XML_Char*, const XML_Char*, int) {
    of(data).fail();
  }

  void fail() {
    if (!failed_) XML_StopParser(parser_, XML_FALSE);
    failed_ = true;
  }

  void start(const char* name) {
    if (failed_) return;
    if (!inPlist_) {
      // The document element: nothing else holds a property list.
      if (std::strcmp(name, "plist") != 0) return fail();
      inPlist_ = true;
      return;
    }
    if (leaf_ != Leaf::None) return fail();  // no element inside a leaf
    const Leaf leaf = leafNamed(name);
    const bool awaitingKey = !open_.empty() && open_.back().dictionary && !open_.back().key;
    if (awaitingKey != (leaf == Leaf::Key)) return fail();
    if (open_.empty() && root_) return fail();  // a value after the top one
    if (open_.size() > static_cast<std::size_t>(kMaxPropertyListDepth)) return fail();
    if (leaf != Leaf::None) {
      leaf_ = leaf;
      text_.clear();
    } else if (std::strcmp(name, "array") == 0 || std::strcmp(name, "dict") == 0) {
      open_.emplace_back().dictionary = name[0] == 'd';
    } else {
      fail();
    }
  }

  void text(std::string_view text) {
    if (failed_) return;
    if (leaf_ != Leaf::None)
      text_ += text;
    else if (!isXmlBlankText(text))
      fail();  // text between values
  }

  void end() {
    if (failed_) return;
    if (leaf_ != Leaf::None) {
      const Leaf leaf = std::exchange(leaf_, Leaf::None);
      if (leaf == Leaf::Key) {
        if (!isStorableText(text_)) return fail();
        open_.back().key = text_;
        return;
      }
      return add(leafValue(leaf));
    }
    if (open_.empty()) {
      closed_ = root_ != nullptr;  // </plist>
      if (!closed_) fail();
      return;
    }
    Container container = std::move(open_.back());
    open_.pop_back();
    if (container.key) return fail();  // a key without its value
    add(container.dictionary ? Ref<Object>(NSDictionary::make(std::move(container.entries)))
                             : Ref<Object>(NSArray::make(std::move(container.items))));
  }

  Ref<Object> leafValue(Leaf leaf) const {
    switch (leaf) {
      case Leaf::String:
        return isStorableText(text_) ? NSString::make(text_) : nullptr;
      case Leaf::Integer:
        return integerFromXmlText(text_);
      case Leaf::Real:
        return realFromXmlText(text_);
      case Leaf::True:
      case Leaf::False:
        return isXmlBlankText(text_) ? NSNumber::numberWithBool(leaf == Leaf::True) : nullptr;
      case Leaf::Data:
        return dataFromXmlText(text_);
      case Leaf::Date:
        return dateFromXmlText(text_);
      case Leaf::Key:
      case Leaf::None:
        break;
    }
    return nullptr;
  }

  void add(Ref<Object> value) {
    if (!value) return fail();
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (Container& container = open_.back(); container.dictionary) {
      container.entries.insert_or_assign(std::move(*container.key), std::move(value));
      container.key.reset();
    } else {
      container.items.push_back(std::move(value));
    }
  }

  XML_Parser parser_ = nullptr;
  bool failed_ = false;
  bool inPlist_ = false;
  bool closed_ = false;
  std::vector<Container> open_;  // the containers around the current element
  Leaf leaf_ = Leaf::None;       // the leaf being read
  std::string text_;             // its text so far
  Ref<Object> root_;
};

// What readers before expat skipped before the XML declaration, which XML allows nowhere else: a
// byte-order mark and blanks. XML's own reading of the rest is unchanged.
std::string_view withoutBlanksBeforeDeclaration(std::string_view bytes) {
  std::string_view rest = bytes;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  if (first == 0 || first == std::string_view::npos || !rest.substr(first).starts_with("<?xml")) return bytes;
  return rest.substr(first);
}

}  // namespace

Ref<Object> readXmlPropertyList(std::string_view bytes) {
  return XmlPlistReader().read(withoutBlanksBeforeDeclaration(bytes));
}

}  // namespace foundation
