// UIImageView: a view showing one image.
#pragma once

#include "platform/uikit/image.h"
#include "platform/uikit/view.h"

namespace uikit {

// A view that holds one image, which is null until set. The public image() and setImage() send
// messages and the protected Impl methods answer them, so C++ callers go through the same dispatch
// as any other sender; calling an Impl method directly would bypass it.
class UIImageView : public UIView {
 public:
  static constexpr const char* kClassName = "UIImageView";

  // `[[UIImageView alloc] initWithImage:]`: the frame takes the image's size.
  static Ref<UIImageView> withImage(UIImage* image);
  static Ref<UIImageView> make(CGRect frame = coregraphics::CGRectZero) {
    return makeView<UIImageView>(frame);
  }

  Ref<UIImage> image() { return objc::send<Ref<UIImage>>(this, msg::image); }
  void setImage(UIImage* image) { objc::send<void>(this, msg::setImage, image); }

  UIImageView();
  ~UIImageView() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithImageImpl(UIImage* image);
  Ref<UIImage> imageImpl() const;
  void setImageImpl(UIImage* image);

 private:
  Ref<UIImage> image_;
};

}  // namespace uikit
