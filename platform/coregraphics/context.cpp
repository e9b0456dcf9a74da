/*
 * Draws filled ellipses with cairo on a bitmap the context holds. The constructor sizes the bitmap
 * in pixels and sets a scale, so later calls work in points. If no bitmap could be made, cairo_
 * stays null, drawing does nothing and makeImage gives null.
 */
#include "platform/coregraphics/context.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coregraphics {

namespace {

// Rounds up to cover a partial pixel: 10.5 points at scale 3 make 31.5, so 32. NaN, infinite and
// non-positive results give 1; the cap equals the largest side CGImage::create accepts.
int pixelsFor(CGFloat points, CGFloat scale) {
  const double pixels = std::ceil(points * scale);
  return pixels >= 1 && std::isfinite(pixels) ? static_cast<int>(std::min(pixels, 16384.0)) : 1;
}

}  // namespace

CGContext::CGContext(CGSize size, CGFloat scale, bool opaque)
    : size_(size), scale_(scale > 0 && std::isfinite(scale) ? scale : 1) {
  bitmap_ = CGImage::create(pixelsFor(size.width, scale_), pixelsFor(size.height, scale_));
  if (!bitmap_) return;
  cairo_ = cairo_create(bitmap_->surface());
  cairo_scale(cairo_, scale_, scale_);
  if (opaque) {
    cairo_set_source_rgba(cairo_, 0, 0, 0, 1);
    cairo_paint(cairo_);
  }
}

CGContext::~CGContext() {
  if (cairo_) cairo_destroy(cairo_);
}

void CGContext::fillCurrentPath() {
  cairo_set_source_rgba(cairo_, fill_.red, fill_.green, fill_.blue, fill_.alpha);
  cairo_fill(cairo_);
}

void CGContext::fillEllipse(const CGRect& rect) {
  // A zero scale would put the cairo context into a lasting error state.
  if (!cairo_ || rect.size.width == 0 || rect.size.height == 0) return;
  cairo_save(cairo_);
  cairo_translate(cairo_, rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
  cairo_scale(cairo_, rect.size.width / 2, rect.size.height / 2);
  cairo_arc(cairo_, 0, 0, 1, 0, 2 * std::numbers::pi);
  // The path survives the restore, which brings back the mapping from points.
  cairo_restore(cairo_);
  fillCurrentPath();
}

CGImageRef CGContext::makeImage() const {
  return bitmap_ ? bitmap_->copy() : nullptr;
}

void CGContextSetFillColorWithColor(CGContextRef context, const CGColor& color) {
  if (context) context->setFillColor(color);
}

void CGContextFillEllipseInRect(CGContextRef context, CGRect rect) {
  if (context) context->fillEllipse(rect);
}

}  // namespace coregraphics
