#include "platform/uikit/layout_constraint.h"

#include "platform/uikit/view.h"

namespace uikit {

namespace {

// The slot of an edge in (left, top, right, bottom); -1 for attributes that are not edges.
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

}  // namespace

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

bool NSLayoutConstraint::pinnedEdge(const UIView* holder, const UIView* subview, CGFloat edges[4]) const {
  const int slot = edgeSlot(firstAttribute_);
  if (firstItem_.get() != subview || secondItem_.get() != holder || slot < 0 ||
      edgeSlot(secondAttribute_) != slot || relation_ != NSLayoutRelationEqual || multiplier_ != 1)
    return false;
  const CGRect bounds = const_cast<UIView*>(holder)->bounds();
  const CGFloat holderEdges[4] = {bounds.origin.x, bounds.origin.y, bounds.origin.x + bounds.size.width,
                                  bounds.origin.y + bounds.size.height};
  edges[slot] = holderEdges[slot] + constant_;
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
