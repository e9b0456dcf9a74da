/*
 * Builds the table and installs it in the controller's view; the constraints come last because
 * both views must share a hierarchy before they can be tied together.
 */
#include "quickedit/pinned_table.h"

#include "quickedit/constraints.h"

namespace velumo_qe {

objc::Ref<uikit::UITableView> addPinnedTable(uikit::UIViewController* controller) {
  const objc::Ref<uikit::UITableView> table =
      uikit::UITableView::make(coregraphics::CGRectZero, uikit::UITableViewStyleGrouped);
  table->setDelegate(controller);
  table->setDataSource(controller);
  table->setEstimatedRowHeight(68);
  // Left on, the zero frame would turn into constraints that conflict with the pinned edges.
  table->setTranslatesAutoresizingMaskIntoConstraints(false);
  const objc::Ref<uikit::UIView> view = controller->view();
  view->addSubview(table.get());
  pinEdges(view.get(), table.get());
  return table;
}

}  // namespace velumo_qe
