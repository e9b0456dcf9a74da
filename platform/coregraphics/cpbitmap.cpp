/*
 * Converts bitmaps to and from a file form of pixel rows followed by a size trailer. Both ways in
 * pass through the same consistency check: the file reader applies it to the trailer alone, then
 * loads everything and hands it to the decoder, which checks again. The encoder writes rows the
 * decoder can walk using only the trailer's bytesPerRow, whatever stride cairo chose for its
 * surface.
 */
#include "platform/coregraphics/cpbitmap.h"

#include <cairo.h>

#include <utility>

#include "platform/coregraphics/regular_file.h"

namespace coregraphics {

namespace {

constexpr std::size_t kRowAlignment = 32;

// Each byte is widened before its shift, so the top byte never lands in a signed int's sign bit,
// and the result is the same on a host of either byte order.
std::uint32_t readWord(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

void appendWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// The fields stand in the order of the words in the file, which the brace initialisers below rely
// on.
struct Trailer {
  std::uint32_t bytesPerRow, width, height;
};

// Whether the trailer describes exactly `pixelBytes` bytes of rows that hold their pixels, a bitmap
// no larger than a wallpaper.
bool consistent(const Trailer& t, std::uint64_t pixelBytes) {
  if (t.width == 0 || t.height == 0 || t.bytesPerRow % 4 != 0) return false;
  if (t.width > std::uint32_t{kMaxImageFileSide} || t.height > std::uint32_t{kMaxImageFileSide}) return false;
  // Padding may be of any length, but a row must hold its pixels: width 375 needs at least 1500
  // bytes.
  if (std::uint64_t{t.width} * 4 > t.bytesPerRow) return false;
  // Both factors are below 2^32, so the product fits in 64 bits.
  return std::uint64_t{t.bytesPerRow} * t.height == pixelBytes;
}

}  // namespace

CGImageRef decodeCPBitmap(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kCPBitmapTrailerSize) return nullptr;
  const std::uint8_t* trailer = bytes.data() + bytes.size() - kCPBitmapTrailerSize;
  const Trailer t{readWord(trailer), readWord(trailer + 4), readWord(trailer + 8)};
  // The minimum size was checked above, so this subtraction cannot wrap below zero.
  if (bytes.size() > kMaxCPBitmapFileSize || !consistent(t, bytes.size() - kCPBitmapTrailerSize))
    return nullptr;
  CGImageRef image = CGImage::create(static_cast<int>(t.width), static_cast<int>(t.height));
  if (!image) return nullptr;  // larger than any bitmap the platform keeps
  cairo_surface_t* surface = image->surface();
  // Cairo must finish pending drawing before its memory is touched directly, and be told
  // afterwards that the pixels changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::uint32_t y = 0; y < t.height; ++y) {
    const std::uint8_t* source = bytes.data() + std::size_t{y} * t.bytesPerRow;
    auto* target = reinterpret_cast<std::uint32_t*>(data + std::size_t{y} * static_cast<std::size_t>(stride));
    // An ARGB32 pixel is a native-endian word with premultiplied colour, so the decoded word is
    // stored unchanged. The row's padding is never copied.
    for (std::uint32_t x = 0; x < t.width; ++x) target[x] = readWord(source + 4 * std::size_t{x});
  }
  cairo_surface_mark_dirty(surface);
  return image;
}

CGImageRef readCPBitmapFile(FileDescriptor opened) {
  const RegularFileReader file(std::move(opened));
  if (!file) return nullptr;
  const std::uint64_t size = file.size();
  if (size < kCPBitmapTrailerSize || size > kMaxCPBitmapFileSize) return nullptr;
  // The trailer first, so a file whose sizes disagree is refused before room is taken for its pixels.
  std::uint8_t trailer[kCPBitmapTrailerSize];
  if (!file.readAt(trailer, sizeof trailer, size - kCPBitmapTrailerSize)) return nullptr;
  const Trailer t{readWord(trailer), readWord(trailer + 4), readWord(trailer + 8)};
  if (!consistent(t, size - kCPBitmapTrailerSize)) return nullptr;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!file.readAt(bytes.data(), bytes.size(), 0)) return nullptr;
  // The trailer is checked anew in the bytes just read, so a file altered between the two reads is
  // judged by what is decoded.
  return decodeCPBitmap(bytes);
}

std::vector<std::uint8_t> encodeCPBitmap(const CGImage& image) {
  const std::size_t width = static_cast<std::size_t>(image.width());
  // Rounds up to the alignment: width 375 gives 1500 bytes, padded to 1504; width 8 gives 32 and
  // needs no padding.
  const std::size_t bytesPerRow = (width * 4 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
  cairo_surface_t* surface = image.surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<std::uint8_t> out;
  out.reserve(bytesPerRow * static_cast<std::size_t>(image.height()) + kCPBitmapTrailerSize);
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (std::size_t x = 0; x < width; ++x) appendWord(out, row[x]);
    // Zeros fill the row up to bytesPerRow, so the next row starts where the decoder looks for it.
    out.resize(out.size() + bytesPerRow - width * 4, 0);
  }
  appendWord(out, static_cast<std::uint32_t>(bytesPerRow));
  appendWord(out, static_cast<std::uint32_t>(image.width()));
  appendWord(out, static_cast<std::uint32_t>(image.height()));
  return out;
}

}  // namespace coregraphics
