// The lock-screen wallpaper's raw bitmap form ("LockBackground.cpbitmap"). Only this device writes
// such files here, so the layout is pinned in this one place:
//
//   height rows of `bytesPerRow` bytes each: `width` pixels, then padding to the row's end.
//     A pixel is a little-endian 32-bit word 0xAARRGGBB with premultiplied colour.
//   a 12-byte trailer of little-endian 32-bit words: bytesPerRow, width, height.
//
// The reader trusts nothing in the file: a missing, short or non-regular file, a trailer whose
// sizes disagree with the file's length (checked without overflow), or a file or bitmap larger than
// any wallpaper gives no bitmap; nothing is read past the file's end, and the size is checked
// before any room is taken for the pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/coregraphics/image.h"

namespace coregraphics {

inline constexpr std::size_t kCPBitmapTrailerSize = 12;
// Nothing larger than kMaxImageFileSide a side is a wallpaper.
inline constexpr std::uint64_t kMaxCPBitmapFileSize =
    std::uint64_t{kMaxImageFileSide} * kMaxImageFileSide * 4 + kCPBitmapTrailerSize;

// The bitmap held in a whole file's bytes; null when they are not a well-formed bitmap.
CGImageRef decodeCPBitmap(std::span<const std::uint8_t> bytes);
// Reads an opened file; null when it is not open, not a regular file or not well formed.
CGImageRef readCPBitmapFile(FileDescriptor file);

// The file bytes for a bitmap, rows padded to a multiple of 32 bytes.
std::vector<std::uint8_t> encodeCPBitmap(const CGImage& image);

}  // namespace coregraphics
