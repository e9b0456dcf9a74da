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
    const auto trailer = readBinaryPlistTrailer(bytes_);
    if (!trailer) return {};
    trailer_ = *trailer;
    // The states' room is kept from one check to the next on the thread (a store is checked at each
    // read), unless a large list made it large.
    thread_local std::vector<State> kept;
    struct Release {
      std::vector<State>& kept;
      ~Release() {
        if (kept.capacity() > kKeptStates) std::vector<State>().swap(kept);
      }
    } release{kept};
    kept.assign(trailer_.objectCount, State{});
    states_ = kept.data();
    if (!values(trailer_.root, 0)) return {};
    return {true, holdsNegative_};
  }

 private:
  // A leaf at `offset`: a string's text, and a sixteen-byte integer's value, within the object area.
  bool leafPasses(std::uint64_t offset, std::uint8_t marker) {
    const std::string_view objects = bytes_.substr(0, trailer_.tableStart);
    if (marker == 0x14) {
      const auto value = readSixteenByteInteger(objects, offset + 1);
      if (!value) return false;
      holdsNegative_ = holdsNegative_ || value->negative;
      return true;
    }
    const unsigned type = marker >> 4;
    if (type != 0x5 && type != 0x6) return true;  // ASCII and UTF-16 strings
    std::uint64_t start = offset + 1;
    const auto length = readElementCount(objects, marker, start);
    const std::uint64_t unit = type == 0x5 ? 1 : 2;
    if (!length || start > objects.size() || *length > (objects.size() - start) / unit) return false;
    const std::string_view text = objects.substr(start, *length * unit);
    if (unit == 1) return text.find('\0') == std::string_view::npos;
    bool awaitingLow = false;
    for (std::uint64_t k = 0; k < text.size(); k += 2) {
      const std::uint64_t code = *readBigEndian(text, k, 2);
      if (code == 0 || awaitingLow != isLowSurrogate(code)) return false;
      awaitingLow = isHighSurrogate(code);
    }
    return !awaitingLow;
  }

  // How many values object `index`, first met at nesting `depth`, stands for: itself and, for an
  // array, set or dictionary, what each of its references stands for. A reference to an object met
  // before adds to `added_` what that object stands for beyond the reference's own value. Nothing
  // for a cycle, nesting past the limit, an object outside the object area, a reference that cannot
  // be read, a leaf that does not pass, or more added than the bound. Only what the root reaches is
  // looked at, as only that is read.
  std::optional<std::uint64_t> values(std::uint64_t index, int depth) {
    if (index >= trailer_.objectCount || depth > kMaxPropertyListDepth) return std::nullopt;
    State& state = states_[index];
    const auto offset = readObjectOffset(bytes_, trailer_, index);
    if (!offset) return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(bytes_[*offset]);
    const unsigned type = marker >> 4;
    if (type != 0xA && type != 0xC && type != 0xD) {
      if (!leafPasses(*offset, marker)) return std::nullopt;
      state.values = 1;
      return state.values;
    }
    std::uint64_t position = *offset + 1;
    const std::string_view objects = bytes_.substr(0, trailer_.tableStart);
    const auto elements = readElementCount(objects, marker, position);
    if (!elements || position > objects.size()) return std::nullopt;
    const std::uint64_t room = (objects.size() - position) / trailer_.referenceSize;
    if (*elements > room || (type == 0xD && *elements > room / 2)) return std::nullopt;
    const std::uint64_t references = type == 0xD ? *elements * 2 : *elements;
    state.onPath = true;
    std::uint64_t total = 1;
    int height = 0;
    // The references lie inside the object area (checked above).
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes_.data()) + position;
    for (std::uint64_t i = 0; i < references; ++i) {
      std::uint64_t reference = 0;
      for (std::uint64_t k = 0; k < trailer_.referenceSize; ++k) reference = reference << 8 | *at++;
      if (reference >= trailer_.objectCount || states_[reference].onPath) return std::nullopt;
      const State& referred = states_[reference];
      if (referred.values != 0) {  // met before: shared from here too
        if (depth + 1 + referred.height > kMaxPropertyListDepth) return std::nullopt;
        added_ += referred.values - 1;
        if (added_ > kMaxPropertyListValues) return std::nullopt;
        total += referred.values;
      } else {
        const auto counted = values(reference, depth + 1);
        if (!counted) return std::nullopt;
        total += *counted;
      }
      height = std::max(height, referred.height + 1);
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
  BinaryPlistTrailer trailer_{};
  std::uint64_t added_ = 0;  // what references to objects met before add
  bool holdsNegative_ = false;
  static constexpr std::size_t kKeptStates = 4096;
  State* states_ = nullptr;  // by object index
};

}  // namespace

BinaryPlistCheck checkBinaryPropertyList(std::string_view bytes) {
  return BinaryPlistChecker(bytes).check();
}

}  // namespace foundation
