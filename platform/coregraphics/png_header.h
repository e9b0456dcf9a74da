// The size a PNG file gives in its header chunk, read from the file's first bytes, so an image can
// be held to a size before a decoder takes room for its pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace coregraphics {

// The signature and the header chunk (length, type, 13 bytes of fields, CRC).
inline constexpr std::size_t kPNGHeaderBytes = 33;

struct PNGSize {
  std::uint32_t width = 0, height = 0;
};

// The image size in the header at the start of `firstBytes`; nothing unless they begin with the
// PNG signature and a whole, well-formed header chunk: sides from 1 to 2^31-1, a bit depth its
// colour type allows, compression and filter method 0, interlace method 0 or 1. The chunk's CRC
// is left to the decoder.
std::optional<PNGSize> readPNGHeaderSize(std::span<const std::uint8_t> firstBytes);

}  // namespace coregraphics
