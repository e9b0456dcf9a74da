// A drawing context on a bitmap. Drawing is given in points; the context maps a point to `scale`
// pixels, as an image context made for a 2x or 3x screen does.
#pragma once

#include <memory>

#include "platform/coregraphics/geometry.h"
#include "platform/coregraphics/image.h"

using cairo_t = struct _cairo;

namespace coregraphics {

// A colour value as a context uses it, components 0-1.
struct CGColor {
  CGFloat red = 0, green = 0, blue = 0, alpha = 0;
  bool operator==(const CGColor&) const = default;
};
using CGColorRef = CGColor;

class CGContext {
 public:
  // A context on a new transparent bitmap of `size` points at `scale` pixels per point (at least 1
  // pixel each way). `opaque` starts it black instead of transparent.
  CGContext(CGSize size, CGFloat scale, bool opaque);
  ~CGContext();
  CGContext(const CGContext&) = delete;
  CGContext& operator=(const CGContext&) = delete;

  CGSize size() const { return size_; }
  CGFloat scale() const { return scale_; }

  void setFillColor(const CGColor& color) { fill_ = color; }
  void fillEllipse(const CGRect& rect);
  // A copy of what has been drawn so far.
  CGImageRef makeImage() const;

 private:
  void fillCurrentPath();
  CGSize size_;
  CGFloat scale_;
  CGImageRef bitmap_;
  cairo_t* cairo_ = nullptr;
  CGColor fill_{0, 0, 0, 1};
};

using CGContextRef = CGContext*;

// The platform's C functions over a context; a null context does nothing.
void CGContextSetFillColorWithColor(CGContextRef context, const CGColor& color);
void CGContextFillEllipseInRect(CGContextRef context, CGRect rect);

}  // namespace coregraphics
