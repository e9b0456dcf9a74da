// UIView: a rectangle in a tree of views. Subviews are owned, the superview is weak. Everything a
// subclass overrides or a library may hook (initWithFrame:, layoutSubviews, setHidden:, ...) is in
// the class table and reached through send.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/uikit/animation.h"
#include "platform/uikit/color.h"
#include "platform/uikit/responder.h"

namespace uikit {

class CALayer;
class NSLayoutConstraint;
class UIGestureRecognizer;
class UIViewController;

enum UIViewContentMode : NSInteger {
  UIViewContentModeScaleToFill = 0,
  UIViewContentModeScaleAspectFit = 1,
  UIViewContentModeScaleAspectFill = 2,
  UIViewContentModeCenter = 4,
};

enum UIViewAutoresizing : NSUInteger {
  UIViewAutoresizingNone = 0,
  UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
  UIViewAutoresizingFlexibleWidth = 1 << 1,
  UIViewAutoresizingFlexibleRightMargin = 1 << 2,
  UIViewAutoresizingFlexibleTopMargin = 1 << 3,
  UIViewAutoresizingFlexibleHeight = 1 << 4,
  UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

class UIView : public UIResponder {
 public:
  static constexpr const char* kClassName = "UIView";

  // `[[UIView alloc] initWithFrame:]`.
  static Ref<UIView> make(CGRect frame = coregraphics::CGRectZero);

  // Geometry. The bounds keep the frame's size with origin zero.
  CGRect frame() { return objc::send<CGRect>(this, msg::frame); }
  void setFrame(CGRect frame) { objc::send<void>(this, msg::setFrame, frame); }
  CGRect bounds() { return objc::send<CGRect>(this, msg::bounds); }
  void setBounds(CGRect bounds) { objc::send<void>(this, msg::setBounds, bounds); }
  CGPoint center() const;
  void setCenter(CGPoint center);
  CGAffineTransform transform() const { return transform_; }
  void setTransform(CGAffineTransform transform) { objc::send<void>(this, msg::setTransform, transform); }

  // Appearance.
  bool isHidden() { return objc::send<bool>(this, msg::isHidden); }
  void setHidden(bool hidden) { objc::send<void>(this, msg::setHidden, hidden); }
  CGFloat alpha() { return objc::send<CGFloat>(this, msg::alpha); }
  void setAlpha(CGFloat alpha) { objc::send<void>(this, msg::setAlpha, alpha); }
  Ref<UIColor> backgroundColor() const;
  void setBackgroundColor(UIColor* color) { objc::send<void>(this, msg::setBackgroundColor, color); }
  Ref<UIColor> tintColor() const;
  void setTintColor(UIColor* color);
  NSInteger tag() const { return tag_; }
  void setTag(NSInteger tag) { tag_ = tag; }
  bool clipsToBounds() const { return clipsToBounds_; }
  void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
  // How content fills the view: accepted as the platform takes it; nothing the stand-in shows
  // depends on it.
  void setContentMode(UIViewContentMode) {}
  // A subview that translates its mask into constraints follows this view's size changes by it.
  void setAutoresizingMask(NSUInteger mask) { autoresizingMask_ = mask; }
  void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesAutoresizing_ = translates; }
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
  Ref<CALayer> layer();

  // The tree.
  void addSubview(UIView* view) { objc::send<void>(this, msg::addSubview, view); }
  void removeFromSuperview() { objc::send<void>(this, msg::removeFromSuperview); }
  void bringSubviewToFront(UIView* view);
  bool isDescendantOfView(const UIView* view) const;
  Ref<UIView> superview() const { return superview_.lock(); }
  const std::vector<Ref<UIView>>& subviews() const { return subviews_; }
  // The view itself or the first descendant (depth first) with the tag, or nil.
  Ref<UIView> viewWithTag(NSInteger tag);
  // The controller whose root view this is, or nil.
  Ref<UIViewController> viewController() const;

  // Constraints this view holds. A layout pass sets the frame of each subview that does not
  // translate its autoresizing mask from the edges and centres these constraints pin to this
  // view's bounds or to a sibling's frame.
  void addConstraint(NSLayoutConstraint* constraint);
  const std::vector<Ref<NSLayoutConstraint>>& constraints() const { return constraints_; }

  // Layout: `layoutIfNeeded` resolves edge and centre constraints, sends layoutSubviews to this view and then
  // to its subtree.
  void layoutSubviews() { objc::send<void>(this, msg::layoutSubviews); }
  void setNeedsLayout() {}
  void layoutIfNeeded();
  void sizeToFit() { objc::send<void>(this, msg::sizeToFit); }
  CGSize sizeThatFits(CGSize size) { return objc::send<CGSize>(this, msg::sizeThatFits, size); }

  // Resigns the first responder found in this subtree; true when one resigned (`force` is
  // accepted for the platform's signature and always honoured).
  bool endEditing(bool force) { return objc::send<bool>(this, msg::endEditing, force); }

  // Gesture recognizers, kept in order of addition.
  void addGestureRecognizer(UIGestureRecognizer* recognizer);
  void removeGestureRecognizer(UIGestureRecognizer* recognizer);
  // A person taps the view `taps` times in a row: fires the recognizers that need that many taps.
  void simulateTaps(int taps);

  // The last animation of each animated property ("alpha", "frame", "transform",
  // "backgroundColor"); see animation.h.
  const AnimationRecord* lastAnimation(std::string_view property) const;
  // The alpha shown at device time `when` (nanoseconds): the model value unless an animation of
  // alpha is under way then.
  CGFloat presentedAlphaAt(std::int64_t when) const;

  // `+animateWithDuration:animations:` and friends, sent to the UIView class.
  static void animate(NSTimeInterval duration, AnimationBlock animations,
                      AnimationCompletion completion = nullptr, NSTimeInterval delay = 0,
                      NSUInteger options = 0);

  UIView();
  ~UIView() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  friend class UIViewController;
  friend class Animator;

  Ref<Object> initWithFrameImpl(CGRect frame);
  Ref<Object> initImpl();
  CGRect frameImpl() const { return frame_; }
  void setFrameImpl(CGRect frame);
  CGRect boundsImpl() const { return bounds_; }
  void setBoundsImpl(CGRect bounds);
  void setTransformImpl(CGAffineTransform transform);
  bool isHiddenImpl() const { return hidden_; }
  void setHiddenImpl(bool hidden) { hidden_ = hidden; }
  CGFloat alphaImpl() const { return alpha_; }
  void setAlphaImpl(CGFloat alpha);
  void setBackgroundColorImpl(UIColor* color);
  void addSubviewImpl(UIView* view);
  void removeFromSuperviewImpl();
  void layoutSubviewsImpl() {}
  void sizeToFitImpl();
  CGSize sizeThatFitsImpl(CGSize) const { return bounds_.size; }
  bool endEditingImpl(bool force);
  Ref<NSArray> subviewsArray() const;

  void setViewController(UIViewController* controller);

 private:
  void applyEdgeConstraints();
  // Moves and sizes the subviews that translate their autoresizing masks after this view's size
  // changed from `previous`.
  void autoresizeSubviews(CGSize previous);

  CGRect frame_{};
  CGRect bounds_{};
  CGAffineTransform transform_{};
  bool hidden_ = false;
  CGFloat alpha_ = 1;
  Ref<UIColor> backgroundColor_;
  Ref<UIColor> tintColor_;
  NSInteger tag_ = 0;
  bool clipsToBounds_ = false;
  NSUInteger autoresizingMask_ = UIViewAutoresizingNone;
  bool translatesAutoresizing_ = true;
  bool userInteractionEnabled_ = true;
  Ref<CALayer> layer_;
  std::vector<Ref<UIView>> subviews_;
  Weak<UIView> superview_;
  Weak<UIViewController> viewController_;
  std::vector<Ref<UIGestureRecognizer>> recognizers_;
  std::vector<Ref<NSLayoutConstraint>> constraints_;
  std::map<std::string, AnimationRecord, std::less<>> animations_;
};

// `[[T alloc] initWithFrame:]` for any view class of the current process.
template <class T>
Ref<T> makeView(CGRect frame = coregraphics::CGRectZero) {
  return objc::ref_cast<T>(objc::send<Ref<Object>>(objc::alloc<T>(), msg::initWithFrame, frame));
}

inline Ref<UIView> UIView::make(CGRect frame) {
  return makeView<UIView>(frame);
}

}  // namespace uikit
