// NSLayoutConstraint: a relation between two views' edges. The kinds a layout pass resolves are the
// ones the system writes: an edge or the centre of a view pinned, equal with multiplier 1, to an edge
// or centre along the same axis of the view that holds the constraint (its superview) or of a
// sibling under it, plus a constant ("top = the title's bottom + 5"). Other constraints are kept and
// left unresolved.
#pragma once

#include <optional>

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
  NSLayoutAttributeCenterX = 9,
  NSLayoutAttributeCenterY = 10,
};

enum NSLayoutRelation : NSInteger {
  NSLayoutRelationLessThanOrEqual = -1,
  NSLayoutRelationEqual = 0,
  NSLayoutRelationGreaterThanOrEqual = 1,
};

// Where a holder's constraints put one of its subviews, in the holder's bounds: each edge (left,
// top, right, bottom) and centre (x, y) they pin.
struct PinnedPlacement {
  std::optional<CGFloat> edges[4];
  std::optional<CGFloat> centre[2];

  bool any() const;
  // The subview's frame: an axis pinned at both edges spans them; one pinned at its centre, or at
  // one edge, keeps the subview's size along it (the stand-in has no intrinsic content sizes); an
  // axis pinned nowhere keeps the frame's.
  CGRect resolve(CGRect frame) const;
};

class NSLayoutConstraint : public NSObject {
 public:
  static constexpr const char* kClassName = "NSLayoutConstraint";

  // `+constraintWithItem:attribute:relatedBy:toItem:attribute:multiplier:constant:`; nil when the
  // first item is nil.
  static Ref<NSLayoutConstraint> make(Object* item, NSLayoutAttribute attribute, NSLayoutRelation relation,
                                      Object* toItem, NSLayoutAttribute toAttribute, CGFloat multiplier,
                                      CGFloat constant);

  NSLayoutRelation relation() const { return relation_; }
  CGFloat multiplier() const { return multiplier_; }
  CGFloat constant() const { return constant_; }

  // Sets the edge or centre of `placement` that the constraint pins when it pins that edge or centre
  // of `subview` to one of `holder`'s bounds or of a sibling's frame (as it stands: the caller places
  // the sibling first); false for any other constraint.
  bool pin(const UIView* holder, const UIView* subview, PinnedPlacement& placement) const;
  // The other subview of `holder` that this constraint places `subview` against, or nil.
  UIView* siblingReference(const UIView* holder, const UIView* subview) const;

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
