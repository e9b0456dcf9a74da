// Big-endian unsigned integers of one to eight bytes, as binary property lists hold their counts,
// offsets and numbers: read from bytes, and written onto them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The `size`-byte integer at `offset` of `bytes`; nothing when it does not lie wholly inside them or
// `size` is not 1 to 8.
inline std::optional<std::uint64_t> readBigEndian(std::string_view bytes, std::uint64_t offset,
                                                  std::uint64_t size) {
  if (size == 0 || size > 8 || offset > bytes.size() || bytes.size() - offset < size) return std::nullopt;
  std::uint64_t value = 0;
  for (std::uint64_t i = 0; i < size; ++i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

// Appends the low `size` bytes of `value` to `out`, most significant first.
inline void appendBigEndian(std::string& out, std::uint64_t value, unsigned size) {
  for (unsigned i = size; i-- > 0;) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace foundation
