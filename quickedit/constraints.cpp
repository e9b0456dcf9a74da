/*
 * Ties a view to its holder by adding one equality constraint for each attribute in a list.
 */
#include "quickedit/constraints.h"

#include <initializer_list>

#include "platform/uikit/layout_constraint.h"

namespace velumo_qe {

namespace {

// Each constraint reads view.attribute = holder.attribute * 1 + 0 and is added to the holder, so
// the view must already be inside the holder's tree.
void pin(uikit::UIView* holder, uikit::UIView* view,
         std::initializer_list<uikit::NSLayoutAttribute> attributes) {
  for (uikit::NSLayoutAttribute attribute : attributes)
    holder->addConstraint(uikit::NSLayoutConstraint::make(view, attribute, uikit::NSLayoutRelationEqual,
                                                          holder, attribute, 1, 0)
                              .get());
}

}  // namespace

void pinEdges(uikit::UIView* holder, uikit::UIView* view) {
  pin(holder, view,
      {uikit::NSLayoutAttributeTop, uikit::NSLayoutAttributeBottom, uikit::NSLayoutAttributeLeft,
       uikit::NSLayoutAttributeRight});
}

void pinCentre(uikit::UIView* holder, uikit::UIView* view) {
  pin(holder, view, {uikit::NSLayoutAttributeCenterX, uikit::NSLayoutAttributeCenterY});
}

}  // namespace velumo_qe
