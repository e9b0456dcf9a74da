/*
 * Gives settings pages their shared look by adding to what the framework already does. On
 * appearance, the page sets a switch tint scoped to its own class; on each cell request, the
 * framework builds the cell first and its title is then coloured. Both steps run after the call to
 * super.
 */
#include "settings/shell/base_list_controller.h"

#include "platform/preferences/table_cell.h"
#include "settings/shell/colors.h"

namespace velumo {

using objc::Ref;

// Super is resolved from this class by name, not from isa(), which on a subclass page would lead
// back into this same method.
void TKVelumoListController::viewWillAppearImpl(bool animated) {
  objc::sendSuper<void>(objc::classOf<TKVelumoListController>(), this, msg::viewWillAppear, animated);
  // Each page class tints the switches shown inside pages of its own class, on every appearance.
  Ref<objc::Object> proxy =
      objc::send<Ref<objc::Object>>(objc::objc_getClass("UISwitch"), msg::appearanceWhenContainedIn, isa());
  objc::send<void>(proxy, msg::setOnTintColor, switchTintColor());
}

// Only forwards to the framework; the tint set on appearance stays in place.
void TKVelumoListController::viewWillDisappearImpl(bool animated) {
  objc::sendSuper<void>(objc::classOf<TKVelumoListController>(), this, msg::viewWillDisappear, animated);
}

Ref<uikit::UITableViewCell> TKVelumoListController::cellForRowImpl(uikit::UITableView* table,
                                                                   uikit::NSIndexPath* indexPath) {
  Ref<uikit::UITableViewCell> cell = objc::sendSuper<Ref<uikit::UITableViewCell>>(
      objc::classOf<TKVelumoListController>(), this, msg::tableView_cellForRowAtIndexPath, table, indexPath);
  // Applied on every request, after the framework configured the cell, so reused cells keep it.
  if (objc::respondsToSelector(cell, msg::titleLabel)) {
    // Cells without a `titleLabel` method skip this, and a nil label leaves the cell as the
    // framework made it.
    Ref<uikit::UILabel> title = objc::send<Ref<uikit::UILabel>>(cell, msg::titleLabel);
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
              method<&TKVelumoListController::viewWillAppearImpl>(msg::viewWillAppear),
              method<&TKVelumoListController::viewWillDisappearImpl>(msg::viewWillDisappear),
              method<&TKVelumoListController::cellForRowImpl>(msg::tableView_cellForRowAtIndexPath),
          },
          {}};
}

}  // namespace velumo
