/*
 * Reads the width and height out of a PNG's first 33 bytes, working from front to back and giving
 * up at the first field that does not fit.
 */
#include "platform/coregraphics/png_header.h"

#include <algorithm>
#include <array>

namespace coregraphics {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kHeaderChunkLength = 13;
constexpr std::uint32_t kLargestSide = 0x7FFFFFFF;

std::uint32_t readBigEndian(const std::uint8_t* p) {
  // Widened before the shift, since a plain byte promotes to a signed int and 0x80 << 24 would not
  // fit one. Bytes 00 00 01 00 give 256.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Whether the colour type is one PNG defines and allows this bit depth.
bool allowedDepth(std::uint8_t colourType, std::uint8_t bitDepth) {
  switch (colourType) {
    case 0:  // greyscale
      return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3:  // palette
      return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:  // RGB
    case 4:  // greyscale with alpha
    case 6:  // RGB with alpha
      return bitDepth == 8 || bitDepth == 16;
    default:
      return false;
  }
}

}  // namespace

std::optional<PNGSize> readPNGHeaderSize(std::span<const std::uint8_t> firstBytes) {
  // This one check covers every read below: the last field used, interlace, is at offset 8 + 8 +
  // 12 = 28.
  if (firstBytes.size() < kPNGHeaderBytes) return std::nullopt;
  const std::uint8_t* p = firstBytes.data();
  if (!std::equal(kSignature.begin(), kSignature.end(), p)) return std::nullopt;
  const std::uint8_t* chunk = p + kSignature.size();
  // Four bytes are compared, so the literal's closing null takes no part.
  if (readBigEndian(chunk) != kHeaderChunkLength || !std::equal(chunk + 4, chunk + 8, "IHDR"))
    return std::nullopt;
  const std::uint8_t* fields = chunk + 8;
  const PNGSize size{readBigEndian(fields), readBigEndian(fields + 4)};
  // The upper bound also lets a caller hold either side in a signed 32-bit int.
  if (size.width == 0 || size.height == 0 || size.width > kLargestSide || size.height > kLargestSide)
    return std::nullopt;
  const std::uint8_t bitDepth = fields[8], colourType = fields[9], compression = fields[10],
                     filter = fields[11], interlace = fields[12];
  if (!allowedDepth(colourType, bitDepth) || compression != 0 || filter != 0 || interlace > 1)
    return std::nullopt;
  return size;
}

}  // namespace coregraphics
