#include "platform/foundation/binary_plist_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/foundation/array.h"
#include "platform/foundation/big_endian.h"
#include "platform/foundation/binary_plist_check.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/number.h"
#include "platform/foundation/opaque_values.h"
#include "platform/foundation/storable_text.h"
#include "platform/foundation/string.h"
#include "platform/foundation/unicode.h"

namespace foundation {

namespace {

class BinaryPlistWriter {
 public:
  std::optional<std::string> write(const Object* root) {
    Shape shape;
    if (!collect(root, 0, shape)) return std::nullopt;
    refSize_ = bytesFor(entries_.size() - 1);
    out_ = "bplist00";
    std::vector<std::uint64_t> offsets;
    offsets.reserve(entries_.size());
    for (const Entry& entry : entries_) {
      offsets.push_back(out_.size());
      emit(entry);
    }
    const std::uint64_t tableStart = out_.size();
    const unsigned offsetSize = bytesFor(tableStart);
    for (std::uint64_t offset : offsets) appendBigEndian(offset, offsetSize);
    out_.append(6, '\0');
    out_ += static_cast<char>(offsetSize);
    out_ += static_cast<char>(refSize_);
    appendBigEndian(entries_.size(), 8);
    appendBigEndian(0, 8);  // the root is the first object
    appendBigEndian(tableStart, 8);
    return std::move(out_);
  }

 private:
  enum class Type { Boolean, Integer, UnsignedAboveSigned, Real, Date, Uid, Text, Data, Array, Dictionary };
  struct Entry {
    Type type;
    std::uint64_t bits = 0;  // a boolean, an integer's pattern, a real's or date's pattern, a UID
    std::string_view text;   // a text, or a data's bytes
    std::vector<std::uint32_t> references;  // an array's items; a dictionary's keys, then its values
  };

  static unsigned bytesFor(std::uint64_t value) {
    return value <= 0xFF ? 1 : value <= 0xFFFF ? 2 : value <= 0xFFFFFFFF ? 4 : 8;
  }

  std::uint32_t add(Entry entry) {
    entries_.push_back(std::move(entry));
    return static_cast<std::uint32_t>(entries_.size() - 1);
  }

  // The index of a number or text, written once however often it occurs.
  std::uint32_t leaf(Type type, std::uint64_t bits) {
    auto [it, added] = numbers_.try_emplace({type, bits}, 0);
    if (added) it->second = add({type, bits, {}, {}});
    return it->second;
  }
  // What an object written stands for, as a reader counts it.
  struct Shape {
    int height = 0;            // how deep it nests below itself
    std::uint64_t values = 1;  // itself and, in an array or dictionary, each key and item spelt out
    std::uint64_t bytes = 0;   // of text and data, as the file holds them, spelt out
  };
  struct Written {
    std::uint32_t index = 0;
    Shape shape;
  };

  // What a reference to an object written before adds, as a reader counts it; false past what a
  // reader accepts.
  bool addAgain(const Shape& shape) {
    if (shape.values - 1 > kMaxPropertyListValues - addedValues_ ||
        shape.bytes > kMaxPropertyListRepeatedBytes - addedBytes_)
      return false;
    addedValues_ += shape.values - 1;
    addedBytes_ += shape.bytes;
    return true;
  }

  // The bytes a text takes in the file: one a character in ASCII, else two a UTF-16 unit.
  // (storable text is well-formed UTF-8: a unit for each character, two for one of four bytes).
  static std::uint64_t textBytes(std::string_view text) {
    bool ascii = true;
    std::uint64_t units = 0;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      ascii = ascii && byte < 0x80;
      units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    }
    return ascii ? text.size() : units * 2;
  }

  // A text is checked when first met: keys repeat in every dictionary. Each place after the first
  // refers to it and adds its bytes, while they fit within what a reader accepts; past that, each
  // place holds a copy of its own, as an XML list spells it out, so a list whose text repeats is
  // always written and read back.
  std::optional<std::uint32_t> text(std::string_view text, Shape& shape) {
    auto [it, added] = texts_.try_emplace(text, Written{});
    if (added) {
      if (!isStorableText(text)) {
        texts_.erase(it);
        return std::nullopt;
      }
      it->second = Written{add({Type::Text, 0, text, {}}), Shape{0, 1, textBytes(text)}};
    } else if (!addAgain(it->second.shape)) {
      shape = it->second.shape;
      return add({Type::Text, 0, text, {}});
    }
    shape = it->second.shape;
    return it->second.index;
  }

  // Lists shared at every level stand for more values and bytes than a number holds: the sum stops
  // at its largest, which is past any bound.
  static std::uint64_t sum(std::uint64_t a, std::uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
  }

  // Gives `object` and everything in it an index, the container before its contents, and tells its
  // shape. Nothing for a kind no property list holds or a value the reader would not read back.
  std::optional<std::uint32_t> collect(const Object* object, int depth, Shape& shape) {
    shape = Shape{};
    if (!object || depth > kMaxPropertyListDepth) return std::nullopt;
    if (auto* number = dynamic_cast<const NSNumber*>(object)) {
      switch (number->kind()) {
        case NSNumber::Kind::Bool:
          return leaf(Type::Boolean, number->boolValue());
        case NSNumber::Kind::Integer:
          return leaf(number->isUnsignedAboveSignedRange() ? Type::UnsignedAboveSigned : Type::Integer,
                      number->unsignedLongLongValue());
        case NSNumber::Kind::Float:
        case NSNumber::Kind::Double: {
          const double value = number->doubleValue();
          std::uint64_t bits;
          std::memcpy(&bits, &value, sizeof bits);
          return leaf(Type::Real, bits);
        }
      }
    }
    if (auto* string = dynamic_cast<const NSString*>(object)) return text(string->utf8(), shape);
    if (auto* data = dynamic_cast<const NSData*>(object)) {
      shape.bytes = data->bytes().size();
      return add({Type::Data, 0, data->bytes(), {}});
    }
    if (auto* date = dynamic_cast<const NSDate*>(object)) {
      const double seconds = date->timeIntervalSinceReferenceDate();
      std::uint64_t bits;
      std::memcpy(&bits, &seconds, sizeof bits);
      return leaf(Type::Date, bits);
    }
    if (auto* uid = dynamic_cast<const CFKeyedArchiverUID*>(object)) {
      if (uid->value() > UINT32_MAX) return std::nullopt;  // the reader reads UIDs of 1, 2 or 4 bytes
      return leaf(Type::Uid, uid->value());
    }
    if (dynamic_cast<const NSArray*>(object) || dynamic_cast<const NSDictionary*>(object)) {
      // One array or dictionary met again is the same object in the list, referred to from each
      // place: written once, however often it repeats, where it still fits within the nesting
      // limit. One being collected is met again only through a cycle, which the limit ends. What
      // the references to it add must stay within what a reader accepts: a list past that would be
      // refused when read back, so it is not written.
      if (auto written = containers_.find(object);
          written != containers_.end() && depth + written->second.shape.height <= kMaxPropertyListDepth) {
        if (!addAgain(written->second.shape)) return std::nullopt;
        shape = written->second.shape;
        return written->second.index;
      }
      const auto index = container(object, depth, shape);
      if (index) containers_.insert_or_assign(object, Written{*index, shape});
      return index;
    }
    return std::nullopt;
  }

  std::optional<std::uint32_t> container(const Object* object, int depth, Shape& shape) {
    Shape child;
    if (auto* array = dynamic_cast<const NSArray*>(object)) {
      const std::uint32_t index = add({Type::Array, 0, {}, {}});
      std::vector<std::uint32_t> items;
      items.reserve(array->count());
      for (const Ref<Object>& item : *array) {
        const auto itemIndex = collect(item.get(), depth + 1, child);
        if (!itemIndex) return std::nullopt;
        shape.height = std::max(shape.height, child.height + 1);
        shape.values = sum(shape.values, child.values);
        shape.bytes = sum(shape.bytes, child.bytes);
        items.push_back(*itemIndex);
      }
      entries_[index].references = std::move(items);
      return index;
    }
    const auto* dictionary = static_cast<const NSDictionary*>(object);
    const std::uint32_t index = add({Type::Dictionary, 0, {}, {}});
    const std::size_t count = dictionary->count();
    std::vector<std::uint32_t> references(count * 2);
    std::size_t i = 0;
    Shape keyShape;
    for (const auto& [key, value] : dictionary->entries()) {
      const auto keyIndex = text(key, keyShape);
      if (!keyIndex) return std::nullopt;
      const auto valueIndex = collect(value.get(), depth + 1, child);
      if (!valueIndex) return std::nullopt;
      shape.height = std::max(shape.height, child.height + 1);
      shape.values = sum(shape.values, sum(1, child.values));  // the key, then the value
      shape.bytes = sum(shape.bytes, sum(keyShape.bytes, child.bytes));
      references[i] = *keyIndex;
      references[count + i] = *valueIndex;
      ++i;
    }
    entries_[index].references = std::move(references);
    return index;
  }

  void appendBigEndian(std::uint64_t value, unsigned size) { foundation::appendBigEndian(out_, value, size); }

  // An integer object: the smallest of 1, 2 or 4 bytes that holds it unsigned, else 8 (signed).
  void appendInteger(std::uint64_t value) {
    const unsigned size = bytesFor(value);
    out_ += static_cast<char>(0x10 | (size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3));
    appendBigEndian(value, size);
  }

  void appendMarker(std::uint8_t type, std::uint64_t count) {
    if (count < 15) {
      out_ += static_cast<char>(type << 4 | count);
    } else {
      out_ += static_cast<char>(type << 4 | 0x0F);
      appendInteger(count);
    }
  }

  // A string in ASCII when it is, else in UTF-16 (big-endian), as binary lists hold text.
  void appendText(std::string_view text) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
      appendMarker(0x5, text.size());
      out_ += text;
      return;
    }
    const std::u16string units = utf8ToUtf16(text);  // storable text: well-formed UTF-8
    appendMarker(0x6, units.size());
    for (char16_t unit : units) appendBigEndian(unit, 2);
  }

  void emit(const Entry& entry) {
    switch (entry.type) {
      case Type::Boolean:
        out_ += static_cast<char>(entry.bits ? 0x09 : 0x08);
        break;
      case Type::Integer:
        appendInteger(entry.bits);
        break;
      case Type::UnsignedAboveSigned:  // sixteen bytes, so eight-byte integers keep their sign
        out_ += '\x14';
        appendBigEndian(0, 8);
        appendBigEndian(entry.bits, 8);
        break;
      case Type::Real: {
        double value;
        std::memcpy(&value, &entry.bits, sizeof value);
        const auto narrow = static_cast<float>(value);
        if (static_cast<double>(narrow) == value) {  // a real a float holds exactly takes four bytes
          std::uint32_t bits;
          std::memcpy(&bits, &narrow, sizeof bits);
          out_ += '\x22';
          appendBigEndian(bits, 4);
        } else {
          out_ += '\x23';
          appendBigEndian(entry.bits, 8);
        }
        break;
      }
      case Type::Date:
        out_ += '\x33';
        appendBigEndian(entry.bits, 8);
        break;
      case Type::Uid: {
        const unsigned size = bytesFor(entry.bits);  // 1, 2 or 4 bytes
        out_ += static_cast<char>(0x80 | (size - 1));
        appendBigEndian(entry.bits, size);
        break;
      }
      case Type::Text:
        appendText(entry.text);
        break;
      case Type::Data:
        appendMarker(0x4, entry.text.size());
        out_ += entry.text;
        break;
      case Type::Array:
      case Type::Dictionary:
        appendMarker(entry.type == Type::Array ? 0xA : 0xD,
                     entry.type == Type::Array ? entry.references.size() : entry.references.size() / 2);
        for (std::uint32_t reference : entry.references) appendBigEndian(reference, refSize_);
        break;
    }
  }

  std::vector<Entry> entries_;
  std::map<std::pair<Type, std::uint64_t>, std::uint32_t> numbers_;
  std::unordered_map<std::string_view, Written> texts_;
  std::unordered_map<const Object*, Written> containers_;
  std::uint64_t addedValues_ = 0;  // what references to texts and containers written before add
  std::uint64_t addedBytes_ = 0;
  unsigned refSize_ = 1;
  std::string out_;
};

}  // namespace

std::optional<std::string> writeBinaryPropertyList(const Object* object) {
  return BinaryPlistWriter().write(object);
}

}  // namespace foundation
