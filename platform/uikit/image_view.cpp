/*
 * Implements an image view as a runtime class: the definition binds the image messages to the Impl
 * methods, which work on one stored image, and the public C++ calls reach them by sending those
 * messages.
 */
#include "platform/uikit/image_view.h"

namespace uikit {

UIImageView::UIImageView() = default;
UIImageView::~UIImageView() = default;

Ref<UIImageView> UIImageView::withImage(UIImage* image) {
  return objc::send<Ref<UIImageView>>(objc::alloc<UIImageView>(), msg::initWithImage, image);
}

// A 40 by 20 pixel image at scale 2 gives a 20 by 10 point frame at the origin; a nil image gives
// an empty frame.
Ref<Object> UIImageView::initWithImageImpl(UIImage* image) {
  const CGSize size = image ? image->size() : CGSize{};
  Ref<Object> self = objc::send<Ref<Object>>(this, msg::initWithFrame, CGRect{{0, 0}, size});
  // The image is stored only once initWithFrame has answered with an object; a nil answer is
  // passed on.
  if (self) setImage(image);
  return self;
}

Ref<UIImage> UIImageView::imageImpl() const {
  return image_;
}

// Leaves the frame alone, so replacing the image later does not resize the view.
void UIImageView::setImageImpl(UIImage* image) {
  image_ = image;
}

std::string UIImageView::describe() const {
  return "<UIImageView " + foundation::describe(image_.get()) + ">";
}

objc::ClassDefinition UIImageView::definition() {
  using objc::method;
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIImageView>,
          {
              method<&UIImageView::initWithImageImpl>(msg::initWithImage),
              method<&UIImageView::imageImpl>(msg::image),
              method<&UIImageView::setImageImpl>(msg::setImage),
          },
          {}};
}

}  // namespace uikit
