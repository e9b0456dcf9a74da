/*
 * Builds one item row for each value of the parent row and lets the user pick one. The parent
 * arrives through `setSpecifier` and has to be set before the rows are first asked for, because
 * the built list is kept. No selection is stored here: the mark is worked out from the parent's
 * current value whenever a cell is requested, so a choice writes the value and reloads the table.
 */
#include "platform/preferences/list_items_controller.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

// Reads the parent's value anew on each call. A missing parent or a value outside the list gives
// -1, which matches no item.
NSInteger PSListItemsController::checkedIndex() {
  Ref<PSSpecifier> parent = specifier();
  const NSUInteger index = parent ? parent->indexOfValue(readRowValue(parent)) : foundation::NSNotFound;
  return index == foundation::NSNotFound ? -1 : static_cast<NSInteger>(index);
}

// Items are added in value order, so the position found here can be compared directly with
// `checkedIndex()`. The group row gives -1.
NSInteger PSListItemsController::itemIndex(const PSSpecifier* row) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == row) return static_cast<NSInteger>(i);
  return -1;
}

Ref<NSArray> PSListItemsController::specifiersImpl() {
  if (_specifiers) return _specifiers;
  // After `reloadSpecifiers` the rows are built again, and items of the earlier list must not
  // shift the positions.
  items_.clear();
  Ref<NSMutableArray> rows = NSMutableArray::make({PSSpecifier::emptyGroupSpecifier()});
  Ref<PSSpecifier> parent = specifier();
  Ref<NSArray> values = parent ? parent->values() : nullptr;
  Ref<NSArray> titles = parent ? parent->titles() : nullptr;
  for (NSUInteger i = 0; values && i < values->count(); ++i) {
    Object* value = values->objectAtIndex(i);
    // The titles are index-aligned with the values, so a value that stands twice keeps both titles.
    Ref<NSString> title = titles && i < titles->count()
                              ? Ref<NSString>(dynamic_cast<NSString*>(titles->objectAtIndex(i)))
                              : parent->titleForValue(value);
    Ref<PSSpecifier> item = PSSpecifier::preferenceSpecifierNamed(title, this, nullptr, nullptr, nullptr,
                                                                  PSListItemCell, nullptr);
    // Keeps the value object on the item, so a choice can be stored without looking it up by
    // title.
    item->setProperty(value, kListItemValueProperty);
    items_.push_back(item);
    rows->addObject(item);
  }
  _specifiers = rows->copy();
  return _specifiers;
}

Ref<UITableViewCell> PSListItemsController::cellForRowImpl(UITableView* table, NSIndexPath* indexPath) {
  auto cell = objc::sendSuper<Ref<UITableViewCell>>(objc::classOf<PSListItemsController>(), this,
                                                    msg::tableView_cellForRowAtIndexPath, table, indexPath);
  // Kept cells come back with their old accessory, so the mark is removed as well as set.
  const NSInteger index = itemIndex(specifierAtIndexPath(indexPath));
  if (cell && index >= 0)
    cell->setAccessoryType(index == checkedIndex() ? uikit::UITableViewCellAccessoryCheckmark
                                                   : uikit::UITableViewCellAccessoryNone);
  return cell;
}

void PSListItemsController::didSelectRowImpl(UITableView* table, NSIndexPath* indexPath) {
  if (table) table->deselectRowAtIndexPath(indexPath, true);
  Ref<PSSpecifier> item = specifierAtIndexPath(indexPath);
  Ref<PSSpecifier> parent = specifier();
  if (itemIndex(item) < 0 || !parent || !parent->isEnabled()) return;
  // Replaces the base class's selection handling: items open nothing and only write to the parent.
  writeRowValue(parent, item->property(kListItemValueProperty));
  if (table) table->reloadData();  // the mark moves to the value now stored
}

objc::ClassDefinition PSListItemsController::definition() {
  using C = PSListItemsController;
  return {kClassName,
          "PSListController",
          &objc::makeInstance<PSListItemsController>,
          {
              method<&C::specifiersImpl>(msg::specifiers),
              method<&C::cellForRowImpl>(msg::tableView_cellForRowAtIndexPath),
              method<&C::didSelectRowImpl>(msg::tableView_didSelectRowAtIndexPath),
          },
          {}};
}

}  // namespace preferences
