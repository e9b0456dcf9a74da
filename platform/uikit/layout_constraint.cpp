#include "platform/uikit/layout_constraint.h"

#include "platform/uikit/view.h"

namespace uikit {

namespace {

// Slots of an attribute in (left, top, right, bottom) and in (centre x, centre y); -1 elsewhere.
int edgeSlot(NSLayoutAttribute attribute) {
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

}  // namespace

bool PinnedPlacement::any() const {
  for (const std::optional<CGFloat>& edge : edges)
    if (edge) return true;
  return centre[0] || centre[1];
}

CGRect PinnedPlacement::resolve(CGRect frame) const {
  CGFloat origin[2] = {frame.origin.x, frame.origin.y};
  CGFloat size[2] = {frame.size.width, frame.size.height};
  for (int axis = 0; axis < 2; ++axis) {
    const std::optional<CGFloat>& start = edges[axis];
    const std::optional<CGFloat>& end = edges[axis + 2];
    if (start && end) {
      origin[axis] = *start;
      size[axis] = *end - *start;
    } else if (centre[axis]) {
      origin[axis] = *centre[axis] - size[axis] / 2;
    } else if (start) {
      origin[axis] = *start;
    } else if (end) {
      origin[axis] = *end - size[axis];
    }
  }
  return {{origin[0], origin[1]}, {size[0], size[1]}};
}

Ref<NSLayoutConstraint> NSLayoutConstraint::make(Object* item, NSLayoutAttribute attribute,
                                                 NSLayoutRelation relation, Object* toItem,
                                                 NSLayoutAttribute toAttribute, CGFloat multiplier,
                                                 CGFloat constant) {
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
  constraint->firstItem_ = item;
  constraint->secondItem_ = toItem;
  constraint->firstAttribute_ = NSLayoutAttribute(attribute);
  constraint->secondAttribute_ = NSLayoutAttribute(toAttribute);
  constraint->relation_ = NSLayoutRelation(relation);
  constraint->multiplier_ = multiplier;
  constraint->constant_ = constant;
  return constraint;
}

bool NSLayoutConstraint::pin(const UIView* holder, const UIView* subview, PinnedPlacement& placement) const {
  if (firstItem_.get() != subview || secondItem_.get() != holder || firstAttribute_ != secondAttribute_ ||
      relation_ != NSLayoutRelationEqual || multiplier_ != 1)
    return false;
  const CGRect bounds = const_cast<UIView*>(holder)->bounds();
  if (const int slot = edgeSlot(firstAttribute_); slot >= 0) {
    const CGFloat holderEdges[4] = {bounds.origin.x, bounds.origin.y, bounds.origin.x + bounds.size.width,
                                    bounds.origin.y + bounds.size.height};
    placement.edges[slot] = holderEdges[slot] + constant_;
    return true;
  }
  if (const int slot = centreSlot(firstAttribute_); slot >= 0) {
    const CGFloat holderCentre[2] = {bounds.origin.x + bounds.size.width / 2,
                                     bounds.origin.y + bounds.size.height / 2};
    placement.centre[slot] = holderCentre[slot] + constant_;
    return true;
  }
  return false;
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
