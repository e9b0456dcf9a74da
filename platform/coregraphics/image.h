// A bitmap image: 32-bit ARGB pixels (premultiplied, as the drawing platform keeps them) on a cairo
// image surface, so tests and the command-line device can read any pixel.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/file_descriptor.h"

using cairo_surface_t = struct _cairo_surface;

namespace coregraphics {

// One pixel with its colour un-premultiplied, channels 0-255.
struct RGBA {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  bool operator==(const RGBA&) const = default;
};

// The largest side, in pixels, of an image read from a file, a PNG or the wallpaper's bitmap: above
// any icon, logo or screen of these devices (the longest screen is 2732 pixels; a wallpaper may be
// somewhat larger than its screen, and this device writes them up to this size).
inline constexpr int kMaxImageFileSide = 4096;

class CGImage {
 public:
  // A fully transparent bitmap; null for a size that is not positive or too large.
  static std::shared_ptr<CGImage> create(int width, int height);
  // Decodes an opened PNG file; null when it is not open, not a regular file, not a decodable PNG
  // or larger than kMaxImageFileSide pixels a side. The size is read from the file's
  // header and held to that cap before any room is taken for the pixels.
  static std::shared_ptr<CGImage> fromPNGFile(FileDescriptor file);

  ~CGImage();
  CGImage(const CGImage&) = delete;
  CGImage& operator=(const CGImage&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at column x, row y (pixel coordinates, origin top left); transparent outside.
  RGBA pixel(int x, int y) const;
  // A new bitmap with the same pixels.
  std::shared_ptr<CGImage> copy() const;

  cairo_surface_t* surface() const { return surface_; }

 private:
  explicit CGImage(cairo_surface_t* surface);
  cairo_surface_t* surface_;
  int width_;
  int height_;
};

using CGImageRef = std::shared_ptr<CGImage>;

}  // namespace coregraphics
