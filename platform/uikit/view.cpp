/*
 * Carries out a view's geometry, its place in the tree, autoresizing, constraint layout, tap
 * handling and the lookup of recorded animations. Changes of centre, bounds or fitted size end in
 * setFrame, which keeps the bounds' size in step and passes a change of size on to the subviews.
 * Setters of animated properties report the old and new values before they store the new one. A
 * layout pass runs from the controller through the constraints and layoutSubviews down to the
 * children, and the child list is copied before the loops that resize or lay out children, since
 * those send messages that may change the tree.
 */
#include "platform/uikit/view.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

#include "platform/uikit/appearance.h"
#include "platform/uikit/gesture_recognizer.h"
#include "platform/uikit/layer.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/view_controller.h"

namespace uikit {

namespace {

using objc::method;

// These overloads flatten a value into a list of numbers, so one noteAnimatableChange serves
// rectangles, transforms and colours. The order of the numbers has to be the same for the old and
// the new value.
std::vector<double> components(CGRect r) {
  return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}
std::vector<double> components(const CGAffineTransform& t) {
  return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}
std::vector<double> components(const UIColor* color) {
  // A nil colour becomes four zeros, so a change from or to nil still has as many numbers on both
  // sides.
  if (!color) return {0, 0, 0, 0};
  return {color->red(), color->green(), color->blue(), color->alpha()};
}

// One axis of autoresizing: the change of the holder's length is shared by the subview's flexible
// parts (the margin before it, its length, the margin after it) in proportion to their lengths,
// equally when those are all zero; fixed parts keep their lengths.
void resizeAlong(CGFloat holderLength, CGFloat change, CGFloat& origin, CGFloat& length,
                 const bool (&flexible)[3]) {
  // holderLength is the length before the change, because origin and length still belong to that
  // layout. A holder of 100 with origin 10 and length 60 gives the parts 10, 60 and 30.
  const CGFloat parts[3] = {origin, length, holderLength - origin - length};
  CGFloat total = 0;
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (flexible[i]) {
      // A negative part, as when the subview sticks out of its holder, counts as zero and takes no
      // share while another flexible part has length.
      total += std::max<CGFloat>(parts[i], 0);
      ++count;
    }
  if (count == 0) return;
  // With parts 10, 60 and 30, both margins flexible and a change of 20, total is 40: the origin
  // moves by 20 * 10 / 40 = 5 and the length stays 60. If both margins were zero, each would take
  // 20 / 2 = 10.
  const auto share = [&](int i) -> CGFloat {
    if (!flexible[i]) return 0;
    return total > 0 ? change * std::max<CGFloat>(parts[i], 0) / total : change / count;
  };
  origin += share(0);
  // The share of the margin after the subview is not stored anywhere; it is what remains of the
  // holder's new length.
  length += share(1);
}

}  // namespace

UIView::UIView() = default;
UIView::~UIView() = default;

// Writes the fields directly instead of calling setFrame, so initialisation notes no animation and
// resizes no subviews.
Ref<Object> UIView::initWithFrameImpl(CGRect frame) {
  frame_ = frame;
  bounds_ = {{0, 0}, frame.size};
  return Ref<Object>(this);
}

Ref<Object> UIView::initImpl() {
  // Sent as a message, so a subclass that replaces initWithFrame: also takes part in a plain init.
  return objc::send<Ref<Object>>(this, msg::initWithFrame, coregraphics::CGRectZero);
}

void UIView::setFrameImpl(CGRect frame) {
  // Has to run while frame_ still holds the old value.
  noteAnimatableChange(this, "frame", components(frame_), components(frame));
  const CGSize previous = frame_.size;
  frame_ = frame;
  // Only the size follows the frame; an origin given through setBounds is kept.
  bounds_.size = frame.size;
  // Runs after frame_ is stored, because autoresizeSubviews works out the change as the new size
  // less the previous one. A pure move leaves the subviews alone.
  if (previous.width != frame.size.width || previous.height != frame.size.height)
    autoresizeSubviews(previous);
}

void UIView::autoresizeSubviews(CGSize previous) {
  const CGFloat change[2] = {frame_.size.width - previous.width, frame_.size.height - previous.height};
  const CGFloat holder[2] = {previous.width, previous.height};
  const std::vector<Ref<UIView>> children = subviews_;
  for (const Ref<UIView>& child : children) {
    const NSUInteger mask = child->autoresizingMask_;
    // Children that do not translate their mask are left to applyEdgeConstraints, and an empty
    // mask keeps the frame as it is.
    if (!child->translatesAutoresizing_ || mask == UIViewAutoresizingNone) continue;
    // Row 0 is horizontal and row 1 vertical, each in the order resizeAlong expects: margin
    // before, length, margin after.
    const bool flexible[2][3] = {
        {(mask & UIViewAutoresizingFlexibleLeftMargin) != 0, (mask & UIViewAutoresizingFlexibleWidth) != 0,
         (mask & UIViewAutoresizingFlexibleRightMargin) != 0},
        {(mask & UIViewAutoresizingFlexibleTopMargin) != 0, (mask & UIViewAutoresizingFlexibleHeight) != 0,
         (mask & UIViewAutoresizingFlexibleBottomMargin) != 0}};
    CGRect frame = child->frame_;
    resizeAlong(holder[0], change[0], frame.origin.x, frame.size.width, flexible[0]);
    resizeAlong(holder[1], change[1], frame.origin.y, frame.size.height, flexible[1]);
    // Sent as a message, so a child whose size changes resizes its own subviews in turn; an
    // unchanged frame sends nothing.
    if (!(frame == child->frame_)) child->setFrame(frame);
  }
}

void UIView::setBoundsImpl(CGRect bounds) {
  // The view is resized around its centre: a frame at (10, 10) sized 20 by 20 has its centre at
  // (20, 20), so bounds of 40 by 20 give a frame at (0, 10).
  const CGPoint middle = center();
  bounds_ = bounds;
  setFrame({{middle.x - bounds.size.width / 2, middle.y - bounds.size.height / 2}, bounds.size});
}

CGPoint UIView::center() const {
  return {frame_.origin.x + frame_.size.width / 2, frame_.origin.y + frame_.size.height / 2};
}

// The centre is derived from the frame and not stored, so moving it means setting a new origin
// with the same size.
void UIView::setCenter(CGPoint center) {
  setFrame({{center.x - frame_.size.width / 2, center.y - frame_.size.height / 2}, frame_.size});
}

void UIView::setTransformImpl(CGAffineTransform transform) {
  noteAnimatableChange(this, "transform", components(transform_), components(transform));
  // The transform is kept beside the geometry; frame_ and bounds_ do not change with it.
  transform_ = transform;
}

void UIView::setAlphaImpl(CGFloat alpha) {
  noteAnimatableChange(this, "alpha", {alpha_}, {alpha});
  alpha_ = alpha;
}

Ref<UIColor> UIView::backgroundColor() const {
  return backgroundColor_;
}

void UIView::setBackgroundColorImpl(UIColor* color) {
  noteAnimatableChange(this, "backgroundColor", components(backgroundColor_), components(color));
  backgroundColor_ = color;
}

Ref<UIColor> UIView::tintColor() const {
  return tintColor_;
}

void UIView::setTintColor(UIColor* color) {
  tintColor_ = color;
}

Ref<CALayer> UIView::layer() {
  // Made on first request and kept, so later calls return the same layer.
  if (!layer_) layer_ = objc::alloc<CALayer>();
  return layer_;
}

void UIView::addSubviewImpl(UIView* view) {
  if (!view || view == this || isDescendantOfView(view)) return;  // a view cannot contain its ancestor
  // The old parent may hold the last reference, which the removal below would release.
  Ref<UIView> keep(view);
  // Leaving the old parent first keeps a view in one list only. Adding a view again to the same
  // parent therefore moves it to the end.
  view->removeFromSuperviewImpl();
  subviews_.push_back(keep);
  view->superview_ = this;
}

void UIView::removeFromSuperviewImpl() {
  Ref<UIView> parent = superview_.lock();
  if (!parent) return;
  // Erasing the parent's reference could otherwise destroy this view before superview_ is cleared.
  Ref<UIView> keep(this);
  // A view stands once among its siblings. It is looked for from the end, where views are added,
  // so a parent emptied last view first spends no time per view on the views before it.
  auto& siblings = parent->subviews_;
  // The base of a reverse iterator lies one past the element it names, so stepping once more makes
  // the base point at the found view itself.
  if (auto found = std::find(siblings.rbegin(), siblings.rend(), keep); found != siblings.rend())
    siblings.erase(std::next(found).base());
  superview_ = nullptr;
}

void UIView::bringSubviewToFront(UIView* view) {
  auto found = std::find(subviews_.begin(), subviews_.end(), Ref<UIView>(view));
  if (found == subviews_.end()) return;
  // The end of the list is the front. The later siblings shift down and keep their order: bringing
  // b forward turns a, b, c, d into a, c, d, b.
  std::rotate(found, found + 1, subviews_.end());
}

bool UIView::isDescendantOfView(const UIView* view) const {
  if (!view) return false;
  // The walk starts at the view itself, so a view counts as its own descendant; endEditing relies
  // on this when it is sent to the focused field.
  for (Ref<UIView> v(const_cast<UIView*>(this)); v; v = v->superview())
    if (v.get() == view) return true;
  return false;
}

Ref<UIView> UIView::viewWithTag(NSInteger tag) {
  // Tags start at 0, so a search for 0 returns the receiver unless it was given another tag.
  if (tag_ == tag) return Ref<UIView>(this);
  for (const Ref<UIView>& subview : subviews_)
    if (Ref<UIView> found = subview->viewWithTag(tag)) return found;
  return nullptr;
}

Ref<UIViewController> UIView::viewController() const {
  return viewController_.lock();
}

void UIView::setViewController(UIViewController* controller) {
  viewController_ = controller;
}

Ref<NSArray> UIView::subviewsArray() const {
  return NSArray::make(std::vector<Ref<Object>>(subviews_.begin(), subviews_.end()));
}

void UIView::addConstraint(NSLayoutConstraint* constraint) {
  if (constraint) constraints_.push_back(Ref<NSLayoutConstraint>(constraint));
}

void UIView::applyEdgeConstraints() {
  // A subview is placed after the siblings its constraints refer to, so that "below the title"
  // uses the title's new frame; a sibling met again while it is being placed (a cycle) is taken
  // as it stands.
  std::set<const UIView*> started;
  // The lambda receives itself as an argument in order to recurse. If a label pinned below a title
  // comes first in subviews_, the title is placed first, then the label, and the loop's later
  // visit to the title returns at once.
  const auto place = [&](const auto& self, UIView* subview) -> void {
    // A view is marked before its siblings are followed, which is what ends a cycle. One that
    // translates its mask keeps its frame, and others are placed against that.
    if (!started.insert(subview).second || subview->translatesAutoresizing_) return;
    for (const Ref<NSLayoutConstraint>& constraint : constraints_)
      if (UIView* sibling = constraint->siblingReference(this, subview)) self(self, sibling);
    // All constraints add to one placement before it is resolved, so the frame is set once and not
    // edge by edge.
    PinnedPlacement placement;
    for (const Ref<NSLayoutConstraint>& constraint : constraints_) constraint->pin(this, subview, placement);
    if (!placement.any()) return;
    // Only a frame that changes is set again, so a layout pass leaves a settled view alone.
    if (const CGRect frame = placement.resolve(subview->frame_); !(frame == subview->frame_))
      subview->setFrame(frame);
  };
  const std::vector<Ref<UIView>> children = subviews_;
  for (const Ref<UIView>& subview : children) place(place, subview.get());
}

void UIView::layoutIfNeeded() {
  // The controller goes first, so constraints it adds here count in this pass. Constraints come
  // before layoutSubviews so that an override sees the placed frames, and children come last
  // because their layout depends on the frames set here.
  if (Ref<UIViewController> controller = viewController()) controller->viewWillLayoutSubviews();
  applyEdgeConstraints();
  layoutSubviews();
  const std::vector<Ref<UIView>> children = subviews_;  // layout may change the tree
  for (const Ref<UIView>& child : children) child->layoutIfNeeded();
}

void UIView::sizeToFitImpl() {
  // The base sizeThatFits answers the current bounds size, so a view changes size here only when
  // its class answers otherwise. The origin stays put.
  const CGSize size = sizeThatFits(bounds_.size);
  setFrame({frame_.origin, size});
}

bool UIView::endEditingImpl(bool) {
  // A first responder that is not a view, or none at all, gives null here and the answer is false.
  auto* responder = dynamic_cast<UIView*>(UIResponder::currentFirstResponder());
  if (!responder || !responder->isDescendantOfView(this)) return false;
  return responder->resignFirstResponder();
}

void UIView::addGestureRecognizer(UIGestureRecognizer* recognizer) {
  if (!recognizer) return;
  // A recognizer is listed by one view at a time; adding it again to the same view moves it to the
  // end.
  if (Ref<UIView> previous = recognizer->view()) previous->removeGestureRecognizer(recognizer);
  recognizers_.push_back(Ref<UIGestureRecognizer>(recognizer));
  recognizer->setView(this);
}

void UIView::removeGestureRecognizer(UIGestureRecognizer* recognizer) {
  auto found = std::find(recognizers_.begin(), recognizers_.end(), Ref<UIGestureRecognizer>(recognizer));
  if (found == recognizers_.end()) return;
  // Cleared before the erase, which may release the recognizer.
  recognizer->setView(nullptr);
  recognizers_.erase(found);
}

void UIView::simulateTaps(int taps) {
  if (!userInteractionEnabled_ || hidden_) return;
  // Firing may run actions that add or remove recognizers, so the loop walks a copy that also
  // keeps them alive.
  const std::vector<Ref<UIGestureRecognizer>> recognizers = recognizers_;
  for (const Ref<UIGestureRecognizer>& recognizer : recognizers) {
    auto* tap = dynamic_cast<UITapGestureRecognizer*>(recognizer.get());
    // The count has to match exactly: two taps fire a double-tap recognizer but not a single-tap
    // one.
    if (tap && tap->isEnabled() && tap->numberOfTapsRequired() == static_cast<NSUInteger>(taps)) tap->fire();
  }
}

const AnimationRecord* UIView::lastAnimation(std::string_view property) const {
  // The map's std::less<> comparison lets a string_view be looked up without building a string.
  // The returned pointer stays valid while the map keeps that entry.
  auto found = animations_.find(property);
  return found == animations_.end() ? nullptr : &found->second;
}

CGFloat UIView::presentedAlphaAt(std::int64_t when) const {
  const AnimationRecord* record = lastAnimation("alpha");
  if (!record) return alpha_;
  const std::vector<double> value = record->valueAt(when);
  // setAlphaImpl notes alpha as a single number, hence index 0; an empty answer falls back to the
  // stored alpha.
  return value.empty() ? alpha_ : value[0];
}

void UIView::animate(NSTimeInterval duration, AnimationBlock animations, AnimationCompletion completion,
                     NSTimeInterval delay, NSUInteger options) {
  // Sent to the class, not to a view. The message takes delay and options before the blocks,
  // unlike this function's own parameters.
  objc::send<void>(objc::classOf<UIView>(), msg::animateWithDuration_delay_options_animations_completion,
                   duration, delay, options, std::move(animations), std::move(completion));
}

std::string UIView::describe() const {
  char text[160];
  // snprintf cuts the text to fit the buffer, so a very long class name shortens the description.
  std::snprintf(text, sizeof text, "<%s frame=(%g %g; %g %g)%s alpha=%g>",
                isa() ? isa()->name().c_str() : "UIView", frame_.origin.x, frame_.origin.y, frame_.size.width,
                frame_.size.height, hidden_ ? " hidden" : "", alpha_);
  return text;
}

objc::ClassDefinition UIView::definition() {
  // Where the public method is itself a send, as with setFrame, the entry has to name the Impl
  // method; naming the public one would send the same message again without end. Methods that do
  // their work directly, such as center, are listed as they are.
  std::vector<objc::MethodEntry> methods = {
      method<&UIView::initWithFrameImpl>(msg::initWithFrame),
      method<&UIView::initImpl>(msg::init),
      method<&UIView::frameImpl>(msg::frame),
      method<&UIView::setFrameImpl>(msg::setFrame),
      method<&UIView::boundsImpl>(msg::bounds),
      method<&UIView::setBoundsImpl>(msg::setBounds),
      method<&UIView::center>(msg::center),
      method<&UIView::setCenter>(msg::setCenter),
      method<&UIView::transform>(msg::transform),
      method<&UIView::setTransformImpl>(msg::setTransform),
      method<&UIView::isHiddenImpl>(msg::isHidden),
      method<&UIView::setHiddenImpl>(msg::setHidden),
      method<&UIView::alphaImpl>(msg::alpha),
      method<&UIView::setAlphaImpl>(msg::setAlpha),
      method<&UIView::backgroundColor>(msg::backgroundColor),
      method<&UIView::setBackgroundColorImpl>(msg::setBackgroundColor),
      method<&UIView::tintColor>(msg::tintColor),
      method<&UIView::setTintColor>(msg::setTintColor),
      method<&UIView::tag>(msg::tag),
      method<&UIView::setTag>(msg::setTag),
      method<&UIView::clipsToBounds>(msg::clipsToBounds),
      method<&UIView::setClipsToBounds>(msg::setClipsToBounds),
      method<&UIView::layer>(msg::layer),
      method<&UIView::addSubviewImpl>(msg::addSubview),
      method<&UIView::removeFromSuperviewImpl>(msg::removeFromSuperview),
      method<&UIView::bringSubviewToFront>(msg::bringSubviewToFront),
      method<&UIView::isDescendantOfView>(msg::isDescendantOfView),
      method<&UIView::superview>(msg::superview),
      method<&UIView::subviewsArray>(msg::subviews),
      method<&UIView::viewWithTag>(msg::viewWithTag),
      method<&UIView::layoutSubviewsImpl>(msg::layoutSubviews),
      method<&UIView::setNeedsLayout>(msg::setNeedsLayout),
      method<&UIView::layoutIfNeeded>(msg::layoutIfNeeded),
      method<&UIView::sizeToFitImpl>(msg::sizeToFit),
      method<&UIView::sizeThatFitsImpl>(msg::sizeThatFits),
      method<&UIView::endEditingImpl>(msg::endEditing),
      method<&UIView::addGestureRecognizer>(msg::addGestureRecognizer),
      method<&UIView::removeGestureRecognizer>(msg::removeGestureRecognizer),
      method<&UIView::addConstraint>(msg::addConstraint),
  };
  // The animation and appearance entries are made elsewhere and join the same table, so they have
  // to be added before it is moved into the definition.
  for (objc::MethodEntry& entry : animationClassMethods()) methods.push_back(entry);
  for (objc::MethodEntry& entry : appearanceClassMethods()) methods.push_back(entry);
  return {kClassName, "UIResponder", &objc::makeInstance<UIView>, std::move(methods), {}};
}

}  // namespace uikit
