// The layout of a binary property list that its reader and its check both walk: the trailer that
// says where the object table is, and the element count that follows an object's marker.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/foundation/big_endian.h"

namespace foundation {

inline constexpr std::string_view kBinaryPlistMagic = "bplist00";

struct BinaryPlistTrailer {
  std::uint64_t offsetSize;     // bytes of each offset in the table
  std::uint64_t referenceSize;  // bytes of each reference inside containers
  std::uint64_t objectCount;
  std::uint64_t root;        // the top object's index
  std::uint64_t tableStart;  // where the offset table starts; the objects lie before it
};

// The trailer of `bytes`; nothing unless they start with the magic and the trailer's sizes, root,
// table and object count fit them.
inline std::optional<BinaryPlistTrailer> readBinaryPlistTrailer(std::string_view bytes) {
  constexpr std::uint64_t kTrailerSize = 32;
  if (bytes.size() < kBinaryPlistMagic.size() + kTrailerSize || !bytes.starts_with(kBinaryPlistMagic))
    return std::nullopt;
  const std::uint64_t trailer = bytes.size() - kTrailerSize;
  const std::uint64_t offsetSize = static_cast<std::uint8_t>(bytes[trailer + 6]);
  const std::uint64_t referenceSize = static_cast<std::uint8_t>(bytes[trailer + 7]);
  const auto count = readBigEndian(bytes, trailer + 8, 8);
  const auto root = readBigEndian(bytes, trailer + 16, 8);
  const auto table = readBigEndian(bytes, trailer + 24, 8);
  if (!count || !root || !table || offsetSize == 0 || offsetSize > 8 || referenceSize == 0 ||
      referenceSize > 8)
    return std::nullopt;
  // Each object takes a byte of the object area at least, so a table of more objects than that
  // names some place twice: no writer makes one, and reading it would only take room.
  if (*count == 0 || *root >= *count || *table < kBinaryPlistMagic.size() || *table > trailer ||
      *count > (trailer - *table) / offsetSize || *count > *table - kBinaryPlistMagic.size())
    return std::nullopt;
  return BinaryPlistTrailer{offsetSize, referenceSize, *count, *root, *table};
}

// Where object `index` starts: its entry in the offset table, which must lie in the object area,
// after the magic and before the table. An offset into the magic would read its letters as an
// object, one into the table its entries.
inline std::optional<std::uint64_t> readObjectOffset(std::string_view bytes,
                                                     const BinaryPlistTrailer& trailer, std::uint64_t index) {
  if (index >= trailer.objectCount) return std::nullopt;
  const auto offset =
      readBigEndian(bytes, trailer.tableStart + index * trailer.offsetSize, trailer.offsetSize);
  if (!offset || *offset < kBinaryPlistMagic.size() || *offset >= trailer.tableStart) return std::nullopt;
  return offset;
}

// An object's element count: the marker's low nibble, or the integer object of 1 to 8 bytes that
// follows it at `position`, within `bytes`. `position` moves past the count.
inline std::optional<std::uint64_t> readElementCount(std::string_view bytes, std::uint8_t marker,
                                                     std::uint64_t& position) {
  if ((marker & 0x0F) != 0x0F) return marker & 0x0F;
  const auto intMarker = readBigEndian(bytes, position, 1);
  if (!intMarker || (*intMarker >> 4) != 0x1 || (*intMarker & 0x0F) > 3) return std::nullopt;
  const std::uint64_t width = std::uint64_t{1} << (*intMarker & 0x0F);
  const auto value = readBigEndian(bytes, position + 1, width);
  position += 1 + width;
  return value;
}

}  // namespace foundation
