// UIImage: a bitmap with a scale (pixels per point) and a rendering mode. Images load from PNG
// files under the device root; for a file "name.png" the variant for the screen's scale
// ("name@2x.png", "name@3x.png") is preferred, then "name.png". A missing or undecodable file
// gives nil.
#pragma once

#include "platform/coregraphics/image.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/base.h"

namespace uikit {

class UIColor;

enum UIImageRenderingMode : NSInteger {
  UIImageRenderingModeAutomatic = 0,
  UIImageRenderingModeAlwaysOriginal = 1,
  UIImageRenderingModeAlwaysTemplate = 2,
};

class UIImage : public NSObject {
 public:
  static constexpr const char* kClassName = "UIImage";

  // An image over a bitmap; nil for a null bitmap.
  static Ref<UIImage> imageWithCGImage(coregraphics::CGImageRef bitmap, CGFloat scale = 1,
                                       UIImageRenderingMode mode = UIImageRenderingModeAutomatic);
  // `+imageWithContentsOfFile:` (device path).
  static Ref<UIImage> imageWithContentsOfFile(const NSString* path);
  // `+imageNamed:`: a full device path, or a name in the main bundle; loaded once per process and
  // then answered from the process's cache.
  static Ref<UIImage> imageNamed(const NSString* name);
  // `+imageNamed:inBundle:`: the file of that name in the bundle (nil: the main bundle), cached too.
  static Ref<UIImage> imageNamedInBundle(const NSString* name, const foundation::NSBundle* bundle);
  // `+imageWithContentsOfCPBitmapFile:flags:` (the lock-screen wallpaper's raw form, device path,
  // flags unused): nil when the file is missing or not a well-formed bitmap.
  static Ref<UIImage> imageWithContentsOfCPBitmapFile(const NSString* path, NSInteger flags);
  // `[[UIImage alloc] initWithContentsOfFile:]`: the loaded image or nil.
  static Ref<UIImage> allocInitWithContentsOfFile(const NSString* path);

  // Size in points: pixels divided by scale.
  CGSize size() const;
  CGFloat scale() const { return scale_; }
  UIImageRenderingMode renderingMode() const { return renderingMode_; }
  // A new image with the same pixels and the given mode (`imageWithRenderingMode:`).
  Ref<UIImage> imageWithRenderingMode(UIImageRenderingMode mode) const;
  Ref<UIImage> imageWithRenderingModeValue(NSInteger mode) const {
    return imageWithRenderingMode(UIImageRenderingMode(mode));
  }
  NSInteger renderingModeValue() const { return renderingMode_; }
  // `_flatImageWithColor:`: the image's alpha mask filled with one colour.
  Ref<UIImage> flatImageWithColor(const UIColor* color) const;

  const coregraphics::CGImageRef& CGImage() const { return bitmap_; }
  // Pixel access for tests and the command-line device (pixel coordinates).
  coregraphics::RGBA pixel(int x, int y) const;
  int pixelWidth() const { return bitmap_ ? bitmap_->width() : 0; }
  int pixelHeight() const { return bitmap_ ? bitmap_->height() : 0; }
  // The device path the image was loaded from, or empty.
  const std::string& path() const { return path_; }

  std::string describe() const override;

  static objc::ClassDefinition definition();

 private:
  // Loads into this (fresh) image; false when no candidate file decodes.
  bool loadFile(const NSString* path);
  Ref<Object> initWithContentsOfFileImpl(const NSString* path);
  coregraphics::CGImageRef bitmap_;
  CGFloat scale_ = 1;
  UIImageRenderingMode renderingMode_ = UIImageRenderingModeAutomatic;
  std::string path_;
};

}  // namespace uikit
