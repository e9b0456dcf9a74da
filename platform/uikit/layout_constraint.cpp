/*
 * Creates constraints and turns those it can resolve into a subview's frame. Each successful pin()
 * records one edge or centre coordinate in a PinnedPlacement, and resolve() combines the recorded
 * coordinates with the subview's current frame. siblingReference() names the sibling whose frame
 * must be settled first, because pin() reads that frame as it stands. Both axes share the same
 * arithmetic, with 0 for horizontal and 1 for vertical.
 */
#include "platform/uikit/layout_constraint.h"

#include "platform/uikit/view.h"

namespace uikit {

namespace {

// Slots of an attribute in (left, top, right, bottom) and in (centre x, centre y); -1 elsewhere.
int edgeSlot(NSLayoutAttribute attribute) {
  // Leading and trailing count as left and right whatever the text direction. The order puts an
  // axis's start at slot axis and its end at axis + 2, which axisOf() and resolve() rely on.
  switch (attribute) {
    case NSLayoutAttributeLeft:
    case NSLayoutAttributeLeading:
      return 0;
    case NSLayoutAttributeTop:
      return 1;
    case NSLayoutAttributeRight:
    case NSLayoutAttributeTrailing:
      return 2;
    case NSLayoutAttributeBottom:
      return 3;
    default:
      return -1;
  }
}

int centreSlot(NSLayoutAttribute attribute) {
  return attribute == NSLayoutAttributeCenterX ? 0 : attribute == NSLayoutAttributeCenterY ? 1 : -1;
}

// 0 for the horizontal attributes, 1 for the vertical ones, -1 for sizes and none.
int axisOf(NSLayoutAttribute attribute) {
  // Left 0 and right 2 give axis 0; top 1 and bottom 3 give axis 1.
  if (const int slot = edgeSlot(attribute); slot >= 0) return slot % 2;
  return centreSlot(attribute);
}

// Where an edge or centre of `rect` lies.
CGFloat anchorOf(CGRect rect, NSLayoutAttribute attribute) {
  const CGFloat start[2] = {rect.origin.x, rect.origin.y};
  const CGFloat size[2] = {rect.size.width, rect.size.height};
  const int axis = axisOf(attribute);
  if (centreSlot(attribute) >= 0) return start[axis] + size[axis] / 2;
  return edgeSlot(attribute) < 2 ? start[axis] : start[axis] + size[axis];
}

}  // namespace

bool PinnedPlacement::any() const {
  for (const std::optional<CGFloat>& edge : edges)
    if (edge) return true;
  // Tests whether a value is present, so a pin at coordinate 0 counts.
  return centre[0] || centre[1];
}

CGRect PinnedPlacement::resolve(CGRect frame) const {
  CGFloat origin[2] = {frame.origin.x, frame.origin.y};
  CGFloat size[2] = {frame.size.width, frame.size.height};
  for (int axis = 0; axis < 2; ++axis) {
    const std::optional<CGFloat>& start = edges[axis];
    const std::optional<CGFloat>& end = edges[axis + 2];
    // Order decides when an axis has several pins: both edges win over a centre, and a centre over
    // a single edge. Left 10 and right 110 give x 10, width 100.
    if (start && end) {
      origin[axis] = *start;
      size[axis] = *end - *start;
    } else if (centre[axis]) {
      // With width 40, a centre at 60 gives x 40.
      origin[axis] = *centre[axis] - size[axis] / 2;
    } else if (start) {
      origin[axis] = *start;
    } else if (end) {
      // With width 40, a right edge at 110 gives x 70.
      origin[axis] = *end - size[axis];
    }
  }
  return {{origin[0], origin[1]}, {size[0], size[1]}};
}

Ref<NSLayoutConstraint> NSLayoutConstraint::make(Object* item, NSLayoutAttribute attribute,
                                                 NSLayoutRelation relation, Object* toItem,
                                                 NSLayoutAttribute toAttribute, CGFloat multiplier,
                                                 CGFloat constant) {
  // Sent to the class, with the enums widened to NSInteger to match the signature makeImpl is
  // registered with.
  return objc::send<Ref<NSLayoutConstraint>>(
      objc::classOf<NSLayoutConstraint>(),
      msg::constraintWithItem_attribute_relatedBy_toItem_attribute_multiplier_constant, item,
      NSInteger{attribute}, NSInteger{relation}, toItem, NSInteger{toAttribute}, multiplier, constant);
}

Ref<Object> NSLayoutConstraint::makeImpl(Object* item, NSInteger attribute, NSInteger relation,
                                         Object* toItem, NSInteger toAttribute, CGFloat multiplier,
                                         CGFloat constant) {
  if (!item) return nullptr;  // the platform raises; here the constraint is simply not made
  Ref<NSLayoutConstraint> constraint = objc::alloc<NSLayoutConstraint>();
  // Both items are held weakly, so a constraint does not keep its views alive.
  constraint->firstItem_ = item;
  constraint->secondItem_ = toItem;
  constraint->firstAttribute_ = NSLayoutAttribute(attribute);
  constraint->secondAttribute_ = NSLayoutAttribute(toAttribute);
  constraint->relation_ = NSLayoutRelation(relation);
  constraint->multiplier_ = multiplier;
  constraint->constant_ = constant;
  return constraint;
}

UIView* NSLayoutConstraint::siblingReference(const UIView* holder, const UIView* subview) const {
  auto* sibling = dynamic_cast<UIView*>(secondItem_.get());
  // Works in one direction only: the subview must be the first item. A second item that is nil,
  // not a view, the holder itself or under another superview gives nil.
  if (firstItem_.get() != subview || !sibling || sibling == subview || sibling == holder ||
      sibling->superview().get() != holder)
    return nullptr;
  return sibling;
}

bool NSLayoutConstraint::pin(const UIView* holder, const UIView* subview, PinnedPlacement& placement) const {
  if (firstItem_.get() != subview || relation_ != NSLayoutRelationEqual || multiplier_ != 1) return false;
  const int axis = axisOf(firstAttribute_);
  // Rejects sizes, whose axis is -1, and mixed pairs such as a left edge against a top.
  if (axis < 0 || axis != axisOf(secondAttribute_)) return false;
  CGRect reference;
  // The holder is measured by its bounds and a sibling by its frame, so both lie in the holder's
  // coordinates.
  if (secondItem_.get() == holder)
    reference = const_cast<UIView*>(holder)->bounds();
  else if (UIView* sibling = siblingReference(holder, subview))
    reference = sibling->frame();
  else
    return false;
  // For "top = sibling's bottom + 5" with the sibling at y 20 and height 30, the value is 55 and
  // goes into edge slot 1. A later constraint on the same slot replaces it.
  const CGFloat value = anchorOf(reference, secondAttribute_) + constant_;
  if (const int slot = edgeSlot(firstAttribute_); slot >= 0)
    placement.edges[slot] = value;
  else
    placement.centre[centreSlot(firstAttribute_)] = value;
  return true;
}

objc::ClassDefinition NSLayoutConstraint::definition() {
  using objc::classMethod;
  return {kClassName,
          "NSObject",
          &objc::makeInstance<NSLayoutConstraint>,
          {classMethod<&NSLayoutConstraint::makeImpl>(
              msg::constraintWithItem_attribute_relatedBy_toItem_attribute_multiplier_constant)},
          {}};
}

}  // namespace uikit
