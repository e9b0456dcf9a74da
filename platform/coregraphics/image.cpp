#include "platform/coregraphics/image.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/coregraphics/png_header.h"
#include "platform/coregraphics/regular_file.h"

namespace coregraphics {

namespace {

// Large enough for any image the system draws or ships; refuses absurd sizes before allocating.
constexpr int kMaximumSide = 16384;

bool usable(cairo_surface_t* surface) {
  return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_image_surface_get_width(surface) > 0 && cairo_image_surface_get_height(surface) > 0;
}

// What the decoder reads: the header bytes already read and checked, then the rest of the file.
struct PNGStream {
  const RegularFileReader& file;
  std::array<std::uint8_t, kPNGHeaderBytes> header{};
  std::uint64_t offset = 0;
};

cairo_status_t readPNGStream(void* closure, unsigned char* data, unsigned int length) {
  auto* stream = static_cast<PNGStream*>(closure);
  // The bytes already read and checked come from the header held; the rest from the file. Past the
  // header nothing is taken from it, nor is a pointer formed beyond it.
  std::size_t fromHeader = 0;
  if (stream->offset < kPNGHeaderBytes) {
    fromHeader = std::min<std::size_t>(length, kPNGHeaderBytes - stream->offset);
    std::memcpy(data, stream->header.data() + stream->offset, fromHeader);
  }
  if (!stream->file.readAt(data + fromHeader, length - fromHeader, stream->offset + fromHeader))
    return CAIRO_STATUS_READ_ERROR;
  stream->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

CGImage::CGImage(cairo_surface_t* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {}

CGImage::~CGImage() {
  cairo_surface_destroy(surface_);
}

std::shared_ptr<CGImage> CGImage::create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaximumSide || height > kMaximumSide) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (!usable(surface)) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::shared_ptr<CGImage>(new CGImage(surface));
}

std::shared_ptr<CGImage> CGImage::fromPNGFile(FileDescriptor opened) {
  const RegularFileReader file(std::move(opened));
  if (!file) return nullptr;
  // The size is held to the cap before the decoder takes room for the pixels, which a small file
  // claiming a huge image would otherwise cost in full. The decoder is given the very bytes checked.
  PNGStream stream{file};
  if (!file.readAt(stream.header.data(), stream.header.size(), 0)) return nullptr;
  const std::optional<PNGSize> size = readPNGHeaderSize(stream.header);
  if (!size || size->width > std::uint32_t{kMaxImageFileSide} ||
      size->height > std::uint32_t{kMaxImageFileSide})
    return nullptr;
  cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(&readPNGStream, &stream);
  if (!usable(decoded) || cairo_image_surface_get_width(decoded) != static_cast<int>(size->width) ||
      cairo_image_surface_get_height(decoded) != static_cast<int>(size->height)) {
    cairo_surface_destroy(decoded);
    return nullptr;
  }
  // PNGs without alpha decode as RGB24; keep every bitmap ARGB32 so pixels read one way.
  if (cairo_image_surface_get_format(decoded) == CAIRO_FORMAT_ARGB32)
    return std::shared_ptr<CGImage>(new CGImage(decoded));
  std::shared_ptr<CGImage> image =
      create(cairo_image_surface_get_width(decoded), cairo_image_surface_get_height(decoded));
  if (image) {
    cairo_t* cr = cairo_create(image->surface_);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image->surface_);
  }
  cairo_surface_destroy(decoded);
  return image;
}

RGBA CGImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  cairo_surface_flush(surface_);
  const unsigned char* row =
      cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  std::uint32_t argb;
  std::memcpy(&argb, row + 4 * x, sizeof argb);
  const std::uint8_t alpha = argb >> 24;
  if (alpha == 0) return {};
  auto unpremultiply = [alpha](std::uint32_t channel) {
    return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
  };
  return {unpremultiply((argb >> 16) & 0xFF), unpremultiply((argb >> 8) & 0xFF), unpremultiply(argb & 0xFF),
          alpha};
}

std::shared_ptr<CGImage> CGImage::copy() const {
  std::shared_ptr<CGImage> image = create(width_, height_);
  if (!image) return nullptr;
  cairo_t* cr = cairo_create(image->surface_);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image->surface_);
  return image;
}

}  // namespace coregraphics
