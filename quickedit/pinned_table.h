// The table every Quick Edit screen shows: zero frame, grouped, the controller as delegate and data
// source, estimated row height 68, laid out by four constraints that pin its edges to the
// controller's view.
#pragma once

#include "platform/uikit/table_view.h"
#include "platform/uikit/view_controller.h"

namespace velumo_qe {

objc::Ref<uikit::UITableView> addPinnedTable(uikit::UIViewController* controller);

}  // namespace velumo_qe
