// Big-endian unsigned integers of one to eight bytes, as binary property lists hold their counts,
// offsets and numbers: read from bytes, and written onto them; and their sixteen-byte signed
// integers, read.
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

// A sixteen-byte integer, which binary property lists hold as a signed (two's complement) value.
// Only the values from -2^63 to 2^64-1 fit the store's numbers: a negative one is its eight-byte
// pattern, a non-negative one its low eight bytes. Nothing for any other value, or bytes that do
// not lie wholly inside `bytes`.
struct SixteenByteInteger {
  std::uint64_t low;
  bool negative;
};
inline std::optional<SixteenByteInteger> readSixteenByteInteger(std::string_view bytes,
                                                                std::uint64_t offset) {
  const auto high = readBigEndian(bytes, offset, 8);
  const auto low = offset <= UINT64_MAX - 8 ? readBigEndian(bytes, offset + 8, 8) : std::nullopt;
  if (!high || !low) return std::nullopt;
  if (*high == 0) return SixteenByteInteger{*low, false};
  if (*high == UINT64_MAX && *low > std::uint64_t{INT64_MAX}) return SixteenByteInteger{*low, true};
  return std::nullopt;
}

// Appends the low `size` bytes of `value` to `out`, most significant first.
inline void appendBigEndian(std::string& out, std::uint64_t value, unsigned size) {
  for (unsigned i = size; i-- > 0;) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace foundation
