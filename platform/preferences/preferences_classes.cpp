/*
 * Lists the class definitions so that a superclass precedes its subclasses: PSTableCell comes
 * before PSSegmentTableCell, and PSControlTableCell before PSSliderTableCell.
 */
#include "platform/preferences/preferences.h"

namespace preferences {

std::vector<objc::ClassDefinition> preferencesClasses() {
  return {
      PSSpecifier::definition(),       PSListController::definition(),   PSListItemsController::definition(),
      PSTableCell::definition(),       PSControlTableCell::definition(), PSSwitchTableCell::definition(),
      PSSliderTableCell::definition(), PSSegmentTableCell::definition(), PSEditableTableCell::definition(),
  };
}

}  // namespace preferences
