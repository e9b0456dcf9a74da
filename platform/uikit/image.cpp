/*
 * Loads images from device files, keeps named ones in a per-process cache and derives new images
 * from existing ones. A name becomes a full path, the path becomes a list of scale variants, and
 * the first that decodes supplies both bitmap and scale. Loading by path goes through the
 * `initWithContentsOfFile:` message, while images made from a bitmap go through
 * `imageWithCGImage`. Sizes are in points, that is, pixels divided by the image's scale.
 */
#include "platform/uikit/image.h"

#include <cairo.h>
#include <fcntl.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coregraphics/cpbitmap.h"
#include "platform/foundation/filesystem.h"
#include "platform/uikit/color.h"
#include "platform/uikit/screen.h"

namespace uikit {

namespace {

using objc::classMethod;
using objc::method;

struct Candidate {
  std::string path;
  CGFloat scale;
};

// The files to try for a device path, best first: the variants for the screen's scale (a 3x
// screen falls back to the 2x file), then the plain file.
std::vector<Candidate> candidatesFor(const std::string& path, CGFloat screenScale) {
  std::string base = path;
  // The length test leaves a path that is just ".png" whole; the match is case-sensitive.
  const bool hasExtension = base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0;
  if (hasExtension) base.resize(base.size() - 4);
  std::vector<Candidate> candidates;
  const bool namesItsScale =
      base.size() > 3 && base[base.size() - 3] == '@' && base.back() == 'x';  // "name@2x"
  if (namesItsScale) {
    // The digit before the `x` sets the scale; anything but 2 or 3 counts as 1.
    const CGFloat scale = base[base.size() - 2] == '3' ? 3 : base[base.size() - 2] == '2' ? 2 : 1;
    candidates.push_back({base + ".png", scale});
  } else {
    if (screenScale >= 3) candidates.push_back({base + "@3x.png", 3});
    if (screenScale >= 2) candidates.push_back({base + "@2x.png", 2});
    candidates.push_back({base + ".png", 1});
  }
  // A path without ".png" is also tried literally, last: "photo.jpg" comes after "photo.jpg.png".
  // `loadFile` still reads it as a PNG, whatever its extension.
  if (!hasExtension) candidates.push_back({path, 1});
  return candidates;
}

// An image file of the device for reading, opened beneath the device's root; O_NONBLOCK, so a FIFO
// in its place does not hold the open (the reader refuses anything but a regular file).
FileDescriptor openImageFile(std::string_view devicePath) {
  // O_NOCTTY keeps a terminal device at this path from becoming the controlling terminal.
  return foundation::openBeneathRoot(devicePath, O_RDONLY | O_NONBLOCK | O_NOCTTY);
}

// Images loaded by name in one process.
struct NamedImageCache {
  std::map<std::string, Ref<UIImage>, std::less<>> images;
};

}  // namespace

Ref<UIImage> UIImage::imageWithCGImage(coregraphics::CGImageRef bitmap, CGFloat scale,
                                       UIImageRenderingMode mode) {
  // Passing null through lets callers hand over a decoder's result without checking it first.
  if (!bitmap) return nullptr;
  Ref<UIImage> image = objc::alloc<UIImage>();
  image->bitmap_ = std::move(bitmap);
  // `size` divides by the scale, so zero or negative values become 1.
  image->scale_ = scale > 0 ? scale : 1;
  image->renderingMode_ = mode;
  return image;
}

bool UIImage::loadFile(const NSString* path) {
  if (!path || path->utf8().empty()) return false;
  for (const Candidate& candidate : candidatesFor(path->utf8(), deviceTraits().screenScale)) {
    // A candidate that gives no bitmap is skipped, and the fields are written only on success. The
    // scale comes from the chosen file, not the screen: a 100-pixel-wide @2x file is 50 points
    // wide even on a 3x screen.
    if (coregraphics::CGImageRef bitmap = coregraphics::CGImage::fromPNGFile(openImageFile(candidate.path))) {
      bitmap_ = std::move(bitmap);
      scale_ = candidate.scale;
      path_ = candidate.path;
      return true;
    }
  }
  return false;
}

Ref<Object> UIImage::initWithContentsOfFileImpl(const NSString* path) {
  if (!loadFile(path)) return nullptr;
  return Ref<Object>(this);
}

Ref<UIImage> UIImage::imageWithContentsOfFile(const NSString* path) {
  return allocInitWithContentsOfFile(path);
}

Ref<UIImage> UIImage::allocInitWithContentsOfFile(const NSString* path) {
  // Sent as a message rather than called directly, so an override registered for the initializer
  // runs here too.
  return objc::send<Ref<UIImage>>(objc::alloc<UIImage>(), msg::initWithContentsOfFile, sendable(path));
}

Ref<UIImage> UIImage::imageWithContentsOfCPBitmapFile(const NSString* path, NSInteger) {
  if (!path) return nullptr;
  // The wallpaper holds one pixel per screen pixel.
  Ref<UIImage> image = imageWithCGImage(coregraphics::readCPBitmapFile(openImageFile(path->utf8())),
                                        deviceTraits().screenScale);
  // `imageWithCGImage` does not set the path; it is kept for `describe`.
  if (image) image->path_ = path->utf8();
  return image;
}

Ref<UIImage> UIImage::imageNamed(const NSString* name) {
  return imageNamedInBundle(name, nullptr);
}

Ref<UIImage> UIImage::imageNamedInBundle(const NSString* name, const foundation::NSBundle* bundle) {
  objc::Runtime* runtime = objc::Runtime::current();
  if (!runtime || !name || name->utf8().empty()) return nullptr;
  std::string path = name->utf8();
  if (path.front() != '/') {
    // Owns the main bundle while the raw `bundle` pointer refers to it; without this the pointer
    // could outlive the object.
    Ref<foundation::NSBundle> main;
    if (!bundle) bundle = main = foundation::NSBundle::mainBundle();
    if (bundle) path = bundle->path() + "/" + path;
  }
  auto& cache = runtime->local<NamedImageCache>().images;
  // The key is the full path as asked for, before variants are tried, so "icon" and "icon.png" are
  // cached separately. Repeated calls return the same object.
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  Ref<UIImage> image = imageWithContentsOfFile(NSString::make(path));
  // Failures are not cached, so a file that appears later is found by the next call.
  if (image) cache.emplace(path, image);
  return image;
}

CGSize UIImage::size() const {
  if (!bitmap_) return {};
  // For example, 120 pixels at scale 3 are 40 points.
  return {bitmap_->width() / scale_, bitmap_->height() / scale_};
}

Ref<UIImage> UIImage::imageWithRenderingMode(UIImageRenderingMode mode) const {
  // The receiver keeps its own mode; the copy gets the new one, and its path must be carried over
  // by hand.
  Ref<UIImage> image = imageWithCGImage(bitmap_, scale_, mode);
  if (image) image->path_ = path_;
  return image;
}

Ref<UIImage> UIImage::flatImageWithColor(const UIColor* color) const {
  if (!bitmap_ || !color) return nullptr;
  coregraphics::CGImageRef flat = coregraphics::CGImage::create(bitmap_->width(), bitmap_->height());
  if (!flat) return nullptr;
  cairo_t* cr = cairo_create(flat->surface());
  cairo_set_source_rgba(cr, color->red(), color->green(), color->blue(), color->alpha());
  // Paints the colour through the bitmap's alpha and ignores the bitmap's own colours. The two
  // alphas multiply: a 0.5 colour over a 0.5 pixel lays down 0.25.
  cairo_mask_surface(cr, bitmap_->surface(), 0, 0);
  cairo_destroy(cr);
  // Completes pending cairo drawing before the pixels are read by other means.
  cairo_surface_flush(flat->surface());
  return imageWithCGImage(std::move(flat), scale_, renderingMode_);
}

coregraphics::RGBA UIImage::pixel(int x, int y) const {
  return bitmap_ ? bitmap_->pixel(x, y) : coregraphics::RGBA{};
}

std::string UIImage::describe() const {
  static const char* const kModes[] = {"automatic", "original", "template"};
  const CGSize points = size();
  char text[96];
  // The mode is range-checked before it indexes the table, and an unknown one prints as "?". A
  // 120-pixel square at scale 3 in template mode reads `UIImage(40x40 @3x, template)`, followed by
  // the path if there is one.
  std::snprintf(text, sizeof text, "UIImage(%gx%g @%gx, %s)", points.width, points.height, scale_,
                renderingMode_ >= 0 && renderingMode_ <= 2 ? kModes[renderingMode_] : "?");
  return path_.empty() ? text : std::string(text) + " " + path_;
}

objc::ClassDefinition UIImage::definition() {
  return {
      kClassName,
      "NSObject",
      &objc::makeInstance<UIImage>,
      {
          classMethod<&UIImage::imageWithContentsOfFile>(msg::imageWithContentsOfFile),
          classMethod<&UIImage::imageNamed>(msg::imageNamed),
          classMethod<&UIImage::imageWithContentsOfCPBitmapFile>(msg::imageWithContentsOfCPBitmapFile_flags),
          classMethod<&UIImage::imageNamedInBundle>(msg::imageNamed_inBundle),
          method<&UIImage::initWithContentsOfFileImpl>(msg::initWithContentsOfFile),
          method<&UIImage::size>(msg::size),
          method<&UIImage::scale>(msg::scale),
          method<&UIImage::renderingModeValue>(msg::renderingMode),
          method<&UIImage::imageWithRenderingModeValue>(msg::imageWithRenderingMode),
          method<&UIImage::flatImageWithColor>(msg::_flatImageWithColor),
      },
      {}};
}

}  // namespace uikit
