#include "platform/foundation/binary_plist_check.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/foundation/binary_plist_layout.h"
#include "platform/foundation/storable_text.h"

namespace foundation {

namespace {

class BinaryPlistChecker {
 public:
  explicit BinaryPlistChecker(std::string_view bytes) : bytes_(bytes) {}

  bool check() {
    const auto trailer = readBinaryPlistTrailer(bytes_);
    if (!trailer) return false;
    trailer_ = *trailer;
    objects_ = bytes_.substr(0, trailer_.tableStart);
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
    return count(trailer_.root, 0);
  }

 private:
  // The bytes of text or data a leaf at `offset` holds (none for a number, date or UID); nothing
  // when they do not lie in the object area.
  std::optional<std::uint64_t> leafBytes(std::uint64_t offset, std::uint8_t marker) const {
    const unsigned type = marker >> 4;
    if (type != 0x4 && type != 0x5 && type != 0x6) return 0;
    std::uint64_t start = offset + 1;
    const auto length = readElementCount(objects_, marker, start);
    const std::uint64_t unit = type == 0x6 ? 2 : 1;  // UTF-16 strings hold two bytes a character
    if (!length || start > objects_.size() || *length > (objects_.size() - start) / unit) return std::nullopt;
    return *length * unit;
  }

  // Counts object `index`, first met at nesting `depth`: the values it stands for (itself and, for
  // an array, set or dictionary, what each of its references stands for) and the bytes of text and
  // data among them. A reference to an object met before adds to `added_` what that object stands
  // for beyond the reference's own value. False for a cycle, nesting past the limit, an object
  // outside the object area, a reference that cannot be read, or more added than the bounds. Only
  // what the top reaches is looked at, as only that is read.
  bool count(std::uint64_t index, int depth) {
    if (index >= trailer_.objectCount || depth > kMaxPropertyListDepth) return false;
    State& state = states_[index];
    const auto offset = readObjectOffset(bytes_, trailer_, index);
    if (!offset) return false;
    const auto marker = static_cast<std::uint8_t>(bytes_[*offset]);
    const unsigned type = marker >> 4;
    if (type != 0xA && type != 0xC && type != 0xD) {
      const auto bytes = leafBytes(*offset, marker);
      if (!bytes) return false;
      state.values = 1;
      state.bytes = *bytes;
      return true;
    }
    std::uint64_t position = *offset + 1;
    const auto elements = readElementCount(objects_, marker, position);
    if (!elements || position > objects_.size()) return false;
    const std::uint64_t room = (objects_.size() - position) / trailer_.referenceSize;
    if (*elements > room || (type == 0xD && *elements > room / 2)) return false;
    const std::uint64_t references = type == 0xD ? *elements * 2 : *elements;
    state.onPath = true;
    std::uint64_t values = 1, bytes = 0;
    int height = 0;
    // The references lie inside the object area (checked above).
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes_.data()) + position;
    for (std::uint64_t i = 0; i < references; ++i) {
      std::uint64_t reference = 0;
      for (std::uint64_t k = 0; k < trailer_.referenceSize; ++k) reference = reference << 8 | *at++;
      if (reference >= trailer_.objectCount || states_[reference].onPath) return false;
      const State& referred = states_[reference];
      if (referred.values != 0) {  // met before: shared from here too
        if (depth + 1 + referred.height > kMaxPropertyListDepth) return false;
        addedValues_ += referred.values - 1;
        addedBytes_ += referred.bytes;
        if (addedValues_ > kMaxPropertyListValues || addedBytes_ > kMaxPropertyListRepeatedBytes)
          return false;
      } else if (!count(reference, depth + 1)) {
        return false;
      }
      // Within the file's size plus the bounds, so neither sum overflows.
      values += referred.values;
      bytes += referred.bytes;
      height = std::max(height, referred.height + 1);
    }
    state.onPath = false;
    state.values = values;
    state.bytes = bytes;
    state.height = height;
    return true;
  }

  struct State {
    std::uint64_t values = 0;  // 0 until counted
    std::uint64_t bytes = 0;   // of text and data
    int height = 0;            // how deep it nests below itself
    bool onPath = false;       // being counted: a reference back to it is a cycle
  };

  std::string_view bytes_;
  std::string_view objects_;  // the object area, before the offset table
  BinaryPlistTrailer trailer_{};
  std::uint64_t addedValues_ = 0;  // what references to objects met before add
  std::uint64_t addedBytes_ = 0;
  static constexpr std::size_t kKeptStates = 4096;
  State* states_ = nullptr;  // by object index
};

}  // namespace

bool checkBinaryPropertyList(std::string_view bytes) {
  return BinaryPlistChecker(bytes).check();
}

}  // namespace foundation
