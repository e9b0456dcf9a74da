#include "quickedit/pinned_table.h"

#include "platform/uikit/layout_constraint.h"

namespace velumo_qe {

objc::Ref<uikit::UITableView> addPinnedTable(uikit::UIViewController* controller) {
  const objc::Ref<uikit::UITableView> table =
      uikit::UITableView::make(coregraphics::CGRectZero, uikit::UITableViewStyleGrouped);
  table->setDelegate(controller);
  table->setDataSource(controller);
  table->setEstimatedRowHeight(68);
  table->setTranslatesAutoresizingMaskIntoConstraints(false);
  const objc::Ref<uikit::UIView> view = controller->view();
  view->addSubview(table.get());
  for (uikit::NSLayoutAttribute edge : {uikit::NSLayoutAttributeTop, uikit::NSLayoutAttributeBottom,
                                        uikit::NSLayoutAttributeLeft, uikit::NSLayoutAttributeRight})
    view->addConstraint(uikit::NSLayoutConstraint::make(table.get(), edge, uikit::NSLayoutRelationEqual,
                                                        view.get(), edge, 1, 0)
                            .get());
  return table;
}

}  // namespace velumo_qe
