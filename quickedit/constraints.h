// The constraints the Quick Edit screens write, all "equal", multiplier 1, constant 0, held by the
// view they relate to: a subview pinned to its four edges, or centred in it.
#pragma once

#include "platform/uikit/view.h"

namespace velumo_qe {

// Top, bottom, left and right of `view` to those of `holder`.
void pinEdges(uikit::UIView* holder, uikit::UIView* view);
// Horizontal and vertical centre of `view` to those of `holder`.
void pinCentre(uikit::UIView* holder, uikit::UIView* view);

}  // namespace velumo_qe
