#include "platform/foundation/binary_plist_check.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/foundation/big_endian.h"
#include "platform/foundation/binary_plist_layout.h"
#include "platform/foundation/storable_text.h"

namespace foundation {

namespace {

bool isHighSurrogate(std::uint64_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(std::uint64_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

class BinaryPlistChecker {
 public:
  explicit BinaryPlistChecker(std::string_view bytes) : bytes_(bytes) {}

  BinaryPlistCheck check() {
    if (!readTrailer()) return {};
    // The states' room is kept from one check to the next on the thread (a store is checked at each
    // read), unless a large list made it large.
    thread_local std::vector<State> kept;
    struct Release {
      std::vector<State>& kept;
      ~Release() {
        if (kept.capacity() > kKeptStates) std::vector<State>().swap(kept);
      }
    } release{kept};
    kept.assign(objectCount_, State{});
    states_ = kept.data();
    if (!values(root_, 0)) return {};
    return {true, holdsNegative_};
  }

 private:
  bool readTrailer() {
    const auto trailer = readBinaryPlistTrailer(bytes_);
    // Every object of a written list is a value of it, so a table of more objects is past the bound.
    if (!trailer || trailer->objectCount > kMaxPropertyListValues) return false;
    offsetSize_ = trailer->offsetSize;
    referenceSize_ = trailer->referenceSize;
    objectCount_ = trailer->objectCount;
    root_ = trailer->root;
    tableStart_ = trailer->tableStart;
    return true;
  }

  std::optional<std::uint64_t> offsetOf(std::uint64_t index) const {
    const auto offset = readBigEndian(bytes_, tableStart_ + index * offsetSize_, offsetSize_);
    if (!offset || *offset >= bytes_.size()) return std::nullopt;
    return offset;
  }

  // A leaf at `offset`: a string's text, and a sixteen-byte integer's value.
  bool leafPasses(std::uint64_t offset, std::uint8_t marker) {
    if (marker == 0x14) {
      const auto value = readSixteenByteInteger(bytes_, offset + 1);
      if (!value) return false;
      holdsNegative_ = holdsNegative_ || value->negative;
      return true;
    }
    const unsigned type = marker >> 4;
    if (type != 0x5 && type != 0x6) return true;  // ASCII and UTF-16 strings
    std::uint64_t start = offset + 1;
    const auto length = readElementCount(bytes_, marker, start);
    const std::uint64_t unit = type == 0x5 ? 1 : 2;
    if (!length || start > bytes_.size() || *length > (bytes_.size() - start) / unit) return false;
    const std::string_view text = bytes_.substr(start, *length * unit);
    if (unit == 1) return text.find('\0') == std::string_view::npos;
    bool awaitingLow = false;
    for (std::uint64_t k = 0; k < text.size(); k += 2) {
      const std::uint64_t code = *readBigEndian(text, k, 2);
      if (code == 0 || awaitingLow != isLowSurrogate(code)) return false;
      awaitingLow = isHighSurrogate(code);
    }
    return !awaitingLow;
  }

  // How many values object `index`, met at nesting `depth`, stands for: itself and, for an array,
  // set or dictionary, what each of its references stands for. Nothing for a cycle, nesting past
  // the limit, a reference that cannot be read, a leaf that does not pass, or a count past the
  // bound. Only what the root reaches is looked at, as only that is read.
  std::optional<std::uint64_t> values(std::uint64_t index, int depth) {
    if (index >= objectCount_ || depth > kMaxPropertyListDepth) return std::nullopt;
    State& state = states_[index];
    if (state.onPath) return std::nullopt;
    if (state.values != 0)
      return depth + state.height <= kMaxPropertyListDepth ? std::optional(state.values) : std::nullopt;
    const auto offset = offsetOf(index);
    if (!offset) return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(bytes_[*offset]);
    const unsigned type = marker >> 4;
    if (type != 0xA && type != 0xC && type != 0xD) {
      if (!leafPasses(*offset, marker)) return std::nullopt;
      state.values = 1;
      return state.values;
    }
    std::uint64_t position = *offset + 1;
    const auto elements = readElementCount(bytes_, marker, position);
    if (!elements || *elements > kMaxPropertyListValues) return std::nullopt;
    const std::uint64_t references = type == 0xD ? *elements * 2 : *elements;
    if (position > bytes_.size() || references > (bytes_.size() - position) / referenceSize_)
      return std::nullopt;
    state.onPath = true;
    std::uint64_t total = 1;
    int height = 0;
    // The references lie inside the bytes (checked above); most name an object counted before.
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes_.data()) + position;
    for (std::uint64_t i = 0; i < references; ++i) {
      std::uint64_t reference = 0;
      for (std::uint64_t k = 0; k < referenceSize_; ++k) reference = reference << 8 | *at++;
      const bool counted = reference < objectCount_ && states_[reference].values != 0;
      const auto referred = counted && depth + 1 + states_[reference].height <= kMaxPropertyListDepth
                                ? std::optional(states_[reference].values)
                                : values(reference, depth + 1);
      if (!referred) return std::nullopt;
      total += *referred;
      if (total > kMaxPropertyListValues) return std::nullopt;
      height = std::max(height, states_[reference].height + 1);
    }
    state.onPath = false;
    state.values = total;
    state.height = height;
    return total;
  }

  struct State {
    std::uint64_t values = 0;  // 0 until counted
    int height = 0;            // how deep it nests below itself
    bool onPath = false;       // being counted: a reference back to it is a cycle
  };

  std::string_view bytes_;
  std::uint64_t offsetSize_ = 0;
  std::uint64_t referenceSize_ = 0;
  std::uint64_t objectCount_ = 0;
  std::uint64_t root_ = 0;
  std::uint64_t tableStart_ = 0;
  bool holdsNegative_ = false;
  static constexpr std::size_t kKeptStates = 4096;
  State* states_ = nullptr;  // by object index
};

}  // namespace

BinaryPlistCheck checkBinaryPropertyList(std::string_view bytes) {
  return BinaryPlistChecker(bytes).check();
}

}  // namespace foundation
