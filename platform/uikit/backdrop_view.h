// _UIBackdropView: the platform's private blur view. It is made with a style number and can move to
// another; what a style looks like is the platform's, so the stand-in keeps only the number (for
// the command-line device) and a content view, filling it, for what is drawn on top of the effect.
#pragma once

#include "platform/uikit/view.h"

namespace uikit {

class _UIBackdropView : public UIView {
 public:
  static constexpr const char* kClassName = "_UIBackdropView";

  // `[[_UIBackdropView alloc] initWithFrame:style:]`.
  static Ref<_UIBackdropView> make(CGRect frame, NSInteger style);

  NSInteger style() const { return style_; }
  void transitionToStyle(NSInteger style) { objc::send<void>(this, msg::transitionToStyle, style); }
  Ref<UIView> contentView() { return objc::send<Ref<UIView>>(this, msg::contentView); }

  _UIBackdropView();
  ~_UIBackdropView() override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithFrameStyleImpl(CGRect frame, NSInteger style);
  Ref<Object> initWithFrameImpl(CGRect frame);
  void setFrameImpl(CGRect frame);
  void transitionToStyleImpl(NSInteger style) { style_ = style; }
  Ref<UIView> contentViewImpl() const { return contentView_; }

 private:
  NSInteger style_ = 0;
  Ref<UIView> contentView_;
};

}  // namespace uikit
