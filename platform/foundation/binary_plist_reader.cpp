#include "platform/foundation/binary_plist_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/array.h"
#include "platform/foundation/big_endian.h"
#include "platform/foundation/binary_plist_layout.h"
#include "platform/foundation/dictionary.h"
#include "platform/foundation/number.h"
#include "platform/foundation/opaque_values.h"
#include "platform/foundation/storable_text.h"
#include "platform/foundation/string.h"
#include "platform/foundation/unicode.h"

namespace foundation {

namespace {

class BinaryPlistReader {
 public:
  explicit BinaryPlistReader(std::string_view bytes) : bytes_(bytes) {}

  Ref<Object> read() {
    if (!readTrailer()) return nullptr;
    Scratch& scratch = scratchOfThisThread();
    // Afterwards, however the read ends, what was made stays only in the result and the scratch is
    // empty again, keeping its room unless a large list made it large.
    struct Emptied {
      Scratch& scratch;
      std::uint64_t used;
      ~Emptied() {
        for (std::uint64_t i = 0; i < used; ++i) scratch.objects[i] = {};
        if (scratch.objects.size() > kKeptObjects) std::vector<ObjectState>().swap(scratch.objects);
        scratch.texts.clear();
      }
    } emptied{scratch, 0};
    if (scratch.objects.size() < trailer_.objectCount) scratch.objects.resize(trailer_.objectCount);
    emptied.used = trailer_.objectCount;
    objects_ = scratch.objects.data();
    texts_ = &scratch.texts;
    return object(trailer_.root, 0);
  }

 private:
  // Big-endian unsigned of `size` bytes at `offset`, before `end`.
  std::optional<std::uint64_t> number(std::uint64_t offset, std::uint64_t size, std::uint64_t end) const {
    return readBigEndian(bytes_.substr(0, end), offset, size);
  }

  bool readTrailer() {
    const auto trailer = readBinaryPlistTrailer(bytes_);
    if (!trailer) return false;
    trailer_ = *trailer;
    return true;
  }

  std::optional<std::uint64_t> offsetOf(std::uint64_t index) const {
    return readObjectOffset(bytes_, trailer_, index);
  }

  // An object's element count, within the object area. `position` moves past the count.
  std::optional<std::uint64_t> count(std::uint8_t marker, std::uint64_t& position) const {
    return readElementCount(bytes_.substr(0, trailer_.tableStart), marker, position);
  }

  // The `count` references of `size` bytes each at `position`, all inside the object area.
  bool referencesFit(std::uint64_t position, std::uint64_t references) const {
    return position <= trailer_.tableStart &&
           references <= (trailer_.tableStart - position) / trailer_.referenceSize;
  }
  std::uint64_t reference(std::uint64_t position) const {
    return *number(position, trailer_.referenceSize, trailer_.tableStart);
  }

  // A key: a string object's text. Null for any other object, or a string that cannot be read.
  // Each key's text is made once: the same keys recur in every dictionary.
  const std::string* key(std::uint64_t index) {
    if (index >= trailer_.objectCount) return nullptr;
    ObjectState& made = objects_[index];
    if (made.text == 0) {
      auto text = makeText(index);
      if (!text) return nullptr;
      texts_->push_back(std::move(*text));
      made.text = static_cast<std::uint32_t>(texts_->size());
    }
    return &(*texts_)[made.text - 1];
  }

  // A string object as UTF-8: ASCII strings as they are, UTF-16 ones converted. Nothing for any
  // other object, a lone surrogate, or text that is not storable.
  std::optional<std::string> makeText(std::uint64_t index) const {
    const auto offset = offsetOf(index);
    if (!offset) return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(bytes_[*offset]);
    std::uint64_t position = *offset + 1;
    const auto length = count(marker, position);
    if (!length || position > trailer_.tableStart) return std::nullopt;
    std::string result;
    if ((marker >> 4) == 0x5) {
      if (*length > trailer_.tableStart - position) return std::nullopt;
      result.assign(bytes_.data() + position, *length);
    } else if ((marker >> 4) == 0x6) {
      if (*length > (trailer_.tableStart - position) / 2) return std::nullopt;
      auto converted = utf16ToUtf8(bytes_.substr(position, *length * 2), true);
      if (!converted) return std::nullopt;
      result = std::move(*converted);
    } else {
      return std::nullopt;
    }
    if (!isStorableText(result)) return std::nullopt;
    return result;
  }

  // A boolean, integer, real or string.
  Ref<Object> leaf(std::uint64_t index, std::uint64_t offset, std::uint8_t marker) {
    Ref<Object> made;
    switch (marker >> 4) {
      case 0x0:
        if (marker == 0x08 || marker == 0x09) made = NSNumber::numberWithBool(marker == 0x09);
        break;
      case 0x1:  // 1, 2, 4 or 8 bytes; eight bytes hold a signed value
        if ((marker & 0x0F) <= 3) {
          if (auto value = number(offset + 1, std::uint64_t{1} << (marker & 0x0F), trailer_.tableStart))
            made = NSNumber::numberWithInteger(static_cast<long long>(*value));
        } else if ((marker & 0x0F) == 4) {
          // Sixteen bytes hold a signed value; the store keeps those from -2^63 to 2^64-1.
          if (auto value = readSixteenByteInteger(bytes_.substr(0, trailer_.tableStart), offset + 1))
            made = value->negative ? NSNumber::numberWithInteger(static_cast<long long>(value->low))
                                   : NSNumber::numberWithUnsignedLongLong(value->low);
        }
        break;
      case 0x2:  // a 32-bit real is read as a 64-bit one
        if ((marker & 0x0F) == 2) {
          if (auto bits = number(offset + 1, 4, trailer_.tableStart)) {
            float value;
            const auto pattern = static_cast<std::uint32_t>(*bits);
            std::memcpy(&value, &pattern, sizeof value);
            made = NSNumber::numberWithDouble(value);
          }
        } else if ((marker & 0x0F) == 3) {
          if (auto bits = number(offset + 1, 8, trailer_.tableStart)) {
            double value;
            std::memcpy(&value, &*bits, sizeof value);
            made = NSNumber::numberWithDouble(value);
          }
        }
        break;
      case 0x3:  // a date: a 64-bit real of seconds since 2001
        if (marker == 0x33)
          if (auto bits = number(offset + 1, 8, trailer_.tableStart)) {
            double seconds;
            std::memcpy(&seconds, &*bits, sizeof seconds);
            made = NSDate::dateWithTimeIntervalSinceReferenceDate(seconds);
          }
        break;
      case 0x4: {
        std::uint64_t position = offset + 1;
        const auto length = count(marker, position);
        if (length && position <= trailer_.tableStart && *length <= trailer_.tableStart - position)
          made = NSData::dataWithBytes(std::string(bytes_.substr(position, *length)));
        break;
      }
      case 0x5:
      case 0x6:
        if (const auto value = makeText(index)) made = NSString::make(*value);
        break;
      case 0x8:  // a UID of 1, 2 or 4 bytes
        if (marker == 0x80 || marker == 0x81 || marker == 0x83)
          if (auto value = number(offset + 1, (marker & 0x0F) + 1, trailer_.tableStart))
            made = CFKeyedArchiverUID::uidWithValue(*value);
        break;
      default:
        break;
    }
    return made;
  }

  // Object `index` read at nesting `depth`. Each object is made once, however often the file
  // refers to it (they are immutable), and used again wherever its nesting stays within the limit.
  Ref<Object> object(std::uint64_t index, int depth) {
    if (depth > kMaxPropertyListDepth || index >= trailer_.objectCount || objects_[index].onPath)
      return nullptr;
    ObjectState& made = objects_[index];
    if (made.object) return depth + made.height <= kMaxPropertyListDepth ? made.object : nullptr;
    const auto offset = offsetOf(index);
    if (!offset) return nullptr;
    const auto marker = static_cast<std::uint8_t>(bytes_[*offset]);
    if ((marker >> 4) != 0xA && (marker >> 4) != 0xD) {
      made.object = leaf(index, *offset, marker);
      made.height = 0;
      return made.object;
    }
    std::uint64_t position = *offset + 1;
    const auto elements = count(marker, position);
    if (!elements) return nullptr;
    made.onPath = true;
    int height = 0;
    Ref<Object> container = (marker >> 4) == 0xA ? array(position, *elements, depth, height)
                                                 : dictionary(position, *elements, depth, height);
    made.onPath = false;
    if (container) {
      made.object = container;
      made.height = static_cast<std::uint8_t>(height);
    }
    return container;
  }

  // The height of what `index` made, for its container's.
  int heightOf(std::uint64_t index) const { return objects_[index].height; }

  Ref<Object> array(std::uint64_t position, std::uint64_t elements, int depth, int& height) {
    if (!referencesFit(position, elements)) return nullptr;
    std::vector<Ref<Object>> items;
    items.reserve(elements);
    for (std::uint64_t i = 0; i < elements; ++i) {
      const std::uint64_t index = reference(position + i * trailer_.referenceSize);
      Ref<Object> item = object(index, depth + 1);
      if (!item) return nullptr;
      height = std::max(height, heightOf(index) + 1);
      items.push_back(std::move(item));
    }
    return NSArray::make(std::move(items));
  }

  Ref<Object> dictionary(std::uint64_t position, std::uint64_t elements, int depth, int& height) {
    if (elements > UINT64_MAX / 2 || !referencesFit(position, elements * 2)) return nullptr;
    NSDictionary::Storage entries;
    const std::uint64_t values = position + elements * trailer_.referenceSize;
    for (std::uint64_t i = 0; i < elements; ++i) {
      const std::string* key = this->key(reference(position + i * trailer_.referenceSize));
      if (!key) return nullptr;
      const std::uint64_t index = reference(values + i * trailer_.referenceSize);
      Ref<Object> value = object(index, depth + 1);
      if (!value) return nullptr;
      height = std::max(height, heightOf(index) + 1);
      // A later entry of the same key wins, as in the general reader; written keys come sorted.
      entries.insert_or_assign(entries.end(), *key, std::move(value));
    }
    return NSDictionary::make(std::move(entries));
  }

  // What is known of one object while a list is read.
  struct ObjectState {
    Ref<Object> object;       // made: used again wherever it is referred to
    std::uint32_t text = 0;   // as a key: 1 + where its text is in the texts made, or 0
    std::uint8_t height = 0;  // how deep it nests below itself (up to kMaxPropertyListDepth)
    bool onPath = false;      // a container being read: a reference back to it is a cycle
  };
  // Kept from one read to the next on the thread, so a reload does not ask for new room each time.
  static constexpr std::uint64_t kKeptObjects = 4096;
  struct Scratch {
    std::vector<ObjectState> objects;
    std::deque<std::string> texts;  // the keys' texts: where one lies stays put as more are made
  };
  static Scratch& scratchOfThisThread() {
    thread_local Scratch scratch;
    return scratch;
  }

  std::string_view bytes_;
  BinaryPlistTrailer trailer_{};
  ObjectState* objects_ = nullptr;  // by object index
  std::deque<std::string>* texts_ = nullptr;
};

}  // namespace

Ref<Object> readBinaryPropertyList(std::string_view bytes) {
  return BinaryPlistReader(bytes).read();
}

}  // namespace foundation
