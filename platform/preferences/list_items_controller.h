// PSListItemsController: the page a list row opens. It lists the row's titles, marks (checkmark)
// the first value that `isEqual:` the row's current value, and on a choice hands that value object
// to the row's setter, then moves the mark.
#pragma once

#include "platform/preferences/list_controller.h"

namespace preferences {

// The property under which each item row keeps its value.
inline constexpr const char* kListItemValueProperty = "value";

class PSListItemsController : public PSListController {
 public:
  static constexpr const char* kClassName = "PSListItemsController";
  static objc::ClassDefinition definition();

  // The index of the marked item among the row's values, or -1.
  NSInteger checkedIndex();

 protected:
  Ref<NSArray> specifiersImpl();
  Ref<UITableViewCell> cellForRowImpl(UITableView* table, NSIndexPath* indexPath);
  void didSelectRowImpl(UITableView* table, NSIndexPath* indexPath);

 private:
  // The position of an item row among the row's values, or -1 for any other row.
  NSInteger itemIndex(const PSSpecifier* row) const;
  std::vector<Ref<PSSpecifier>> items_;
};

}  // namespace preferences
