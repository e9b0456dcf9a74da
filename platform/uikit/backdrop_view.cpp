/*
 * Two chained initialisers set the view up: the styled one sends the plain one, which makes the
 * content view. Later frame changes resize that content view with the backdrop.
 */
#include "platform/uikit/backdrop_view.h"

namespace uikit {

using objc::method;

_UIBackdropView::_UIBackdropView() = default;
_UIBackdropView::~_UIBackdropView() = default;

Ref<_UIBackdropView> _UIBackdropView::make(CGRect frame, NSInteger style) {
  return objc::send<Ref<_UIBackdropView>>(objc::alloc<_UIBackdropView>(), msg::initWithFrame_style, frame,
                                          style);
}

Ref<Object> _UIBackdropView::initWithFrameImpl(CGRect frame) {
  Ref<Object> self =
      objc::sendSuper<Ref<Object>>(objc::classOf<_UIBackdropView>(), this, msg::initWithFrame, frame);
  // The guard stops a repeated initWithFrame: from adding a second content view. The origin is in
  // the backdrop's own coordinates: a backdrop at {10, 20} sized 100 by 50 gets content at {0, 0}
  // sized 100 by 50.
  if (self && !contentView_) {
    contentView_ = UIView::make({{0, 0}, frame.size});
    addSubview(contentView_);
  }
  return self;
}

Ref<Object> _UIBackdropView::initWithFrameStyleImpl(CGRect frame, NSInteger style) {
  // Sent rather than called directly, so a subclass's override of initWithFrame: takes part.
  Ref<Object> self = objc::send<Ref<Object>>(this, msg::initWithFrame, frame);
  if (self) style_ = style;
  return self;
}

void _UIBackdropView::setFrameImpl(CGRect frame) {
  objc::sendSuper<void>(objc::classOf<_UIBackdropView>(), this, msg::setFrame, frame);
  // Until initWithFrame: has made the content view, a new frame changes the backdrop alone.
  if (contentView_) contentView_->setFrame({{0, 0}, frame.size});
}

objc::ClassDefinition _UIBackdropView::definition() {
  using B = _UIBackdropView;
  return {kClassName,
          UIView::kClassName,
          &objc::makeInstance<B>,
          {
              method<&B::initWithFrameImpl>(msg::initWithFrame),
              method<&B::initWithFrameStyleImpl>(msg::initWithFrame_style),
              method<&B::setFrameImpl>(msg::setFrame),
              method<&B::style>(msg::style),
              method<&B::transitionToStyleImpl>(msg::transitionToStyle),
              method<&B::contentViewImpl>(msg::contentView),
          },
          {}};
}

}  // namespace uikit
