#include "settings/shell/base_list_controller.h"

#include "platform/preferences/table_cell.h"
#include "settings/shell/colors.h"

namespace velumo {

using objc::Ref;

void TKVelumoListController::viewWillAppearImpl(bool animated) {
  objc::sendSuper<void>(objc::classOf<TKVelumoListController>(), this, "viewWillAppear:"_sel, animated);
  // Each page class tints the switches shown inside pages of its own class, on every appearance.
  Ref<objc::Object> proxy =
      objc::send<Ref<objc::Object>>(objc::objc_getClass("UISwitch"), "appearanceWhenContainedIn:"_sel, isa());
  objc::send<void>(proxy, "setOnTintColor:"_sel, switchTintColor());
}

void TKVelumoListController::viewWillDisappearImpl(bool animated) {
  objc::sendSuper<void>(objc::classOf<TKVelumoListController>(), this, "viewWillDisappear:"_sel, animated);
}

Ref<uikit::UITableViewCell> TKVelumoListController::cellForRowImpl(uikit::UITableView* table,
                                                                   uikit::NSIndexPath* indexPath) {
  Ref<uikit::UITableViewCell> cell =
      objc::sendSuper<Ref<uikit::UITableViewCell>>(objc::classOf<TKVelumoListController>(), this,
                                                   "tableView:cellForRowAtIndexPath:"_sel, table, indexPath);
  // Applied on every request, after the framework configured the cell, so reused cells keep it.
  if (objc::respondsToSelector(cell, "titleLabel"_sel)) {
    Ref<uikit::UILabel> title = objc::send<Ref<uikit::UILabel>>(cell, "titleLabel"_sel);
    if (title) title->setTextColor(rowTitleColor());
  }
  return cell;
}

objc::ClassDefinition TKVelumoListController::definition() {
  using objc::method;
  return {kClassName,
          "PSListController",
          nullptr,
          {
              method<&TKVelumoListController::viewWillAppearImpl>("viewWillAppear:"),
              method<&TKVelumoListController::viewWillDisappearImpl>("viewWillDisappear:"),
              method<&TKVelumoListController::cellForRowImpl>("tableView:cellForRowAtIndexPath:"),
          },
          {}};
}

}  // namespace velumo
