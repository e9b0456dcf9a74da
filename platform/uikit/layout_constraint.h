// NSLayoutConstraint: a relation between two views' edges. The one kind a layout pass resolves is
// the one the system writes: an edge of a view pinned, equal with multiplier 1, to the same edge of
// the view that holds the constraint (its superview), plus a constant. Other constraints are kept
// and left unresolved.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

class UIView;

enum NSLayoutAttribute : NSInteger {
  NSLayoutAttributeNotAnAttribute = 0,
  NSLayoutAttributeLeft = 1,
  NSLayoutAttributeRight = 2,
  NSLayoutAttributeTop = 3,
  NSLayoutAttributeBottom = 4,
  NSLayoutAttributeLeading = 5,
  NSLayoutAttributeTrailing = 6,
  NSLayoutAttributeWidth = 7,
  NSLayoutAttributeHeight = 8,
};

enum NSLayoutRelation : NSInteger {
  NSLayoutRelationLessThanOrEqual = -1,
  NSLayoutRelationEqual = 0,
  NSLayoutRelationGreaterThanOrEqual = 1,
};

class NSLayoutConstraint : public NSObject {
 public:
  static constexpr const char* kClassName = "NSLayoutConstraint";

  // `+constraintWithItem:attribute:relatedBy:toItem:attribute:multiplier:constant:`; nil when the
  // first item is nil.
  static Ref<NSLayoutConstraint> make(Object* item, NSLayoutAttribute attribute, NSLayoutRelation relation,
                                      Object* toItem, NSLayoutAttribute toAttribute, CGFloat multiplier,
                                      CGFloat constant);

  Ref<Object> firstItem() const { return firstItem_.lock(); }
  Ref<Object> secondItem() const { return secondItem_.lock(); }
  NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
  NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
  NSLayoutRelation relation() const { return relation_; }
  CGFloat multiplier() const { return multiplier_; }
  CGFloat constant() const { return constant_; }

  // Sets one of `edges` (left, top, right, bottom of its first item) when the constraint pins an
  // edge of a subview of `holder` to the same edge of `holder`; false for any other constraint.
  bool pinnedEdge(const UIView* holder, const UIView* subview, CGFloat edges[4]) const;

  static objc::ClassDefinition definition();

 private:
  static Ref<Object> makeImpl(Object* item, NSInteger attribute, NSInteger relation, Object* toItem,
                              NSInteger toAttribute, CGFloat multiplier, CGFloat constant);

  Weak<Object> firstItem_;
  Weak<Object> secondItem_;
  NSLayoutAttribute firstAttribute_ = NSLayoutAttributeNotAnAttribute;
  NSLayoutAttribute secondAttribute_ = NSLayoutAttributeNotAnAttribute;
  NSLayoutRelation relation_ = NSLayoutRelationEqual;
  CGFloat multiplier_ = 1;
  CGFloat constant_ = 0;
};

}  // namespace uikit
