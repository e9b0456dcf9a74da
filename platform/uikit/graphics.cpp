/*
 * Manages a stack of bitmap contexts stored in the current runtime. Begin pushes one, drawing and
 * image capture use the top, and End pops it, so calls must be paired and nested contexts leave
 * the outer one untouched.
 */
#include "platform/uikit/graphics.h"

#include <memory>
#include <vector>

#include "platform/uikit/image.h"
#include "platform/uikit/screen.h"

namespace uikit {

namespace {

struct ImageContextStack {
  std::vector<std::unique_ptr<coregraphics::CGContext>> contexts;
};

ImageContextStack* stack() {
  objc::Runtime* runtime = objc::Runtime::current();
  // Null without a current runtime; Begin and End then do nothing, and the getters return null.
  return runtime ? &runtime->local<ImageContextStack>() : nullptr;
}

}  // namespace

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
  ImageContextStack* s = stack();
  if (!s) return;
  if (scale <= 0) scale = deviceTraits().screenScale;
  s->contexts.push_back(std::make_unique<coregraphics::CGContext>(size, scale, opaque));
}

coregraphics::CGContextRef UIGraphicsGetCurrentContext() {
  ImageContextStack* s = stack();
  return s && !s->contexts.empty() ? s->contexts.back().get() : nullptr;
}

Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
  coregraphics::CGContextRef context = UIGraphicsGetCurrentContext();
  if (!context) return nullptr;
  return UIImage::imageWithCGImage(context->makeImage(), context->scale());
}

void UIGraphicsEndImageContext() {
  ImageContextStack* s = stack();
  // Popping destroys the context, so capture the image first and do not keep its pointer beyond
  // this call.
  if (s && !s->contexts.empty()) s->contexts.pop_back();
}

}  // namespace uikit
