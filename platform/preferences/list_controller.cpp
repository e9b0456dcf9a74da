/*
 * Runs a settings page: `_specifiers` holds the flat row list, `sections()` splits it at group
 * rows, and the table callbacks answer from that split. Edits build a new array and pass it to
 * `setShownSpecifiers`, which drops the cells of rows no longer shown and has the table ask again.
 * Cells are kept per row in `cells_`, so a table reload refreshes a kept cell, while the reload
 * methods discard cells to get new ones. Messages reach the `Impl` methods through the class table
 * in `definition()`, which lets a page's override step in.
 */
#include "platform/preferences/list_controller.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/preferences/bundle_registry.h"
#include "platform/preferences/row_list.h"
#include "platform/preferences/row_values.h"
#include "platform/preferences/table_cell.h"

namespace preferences {

using objc::ivar;
using objc::method;

namespace {

// The framework's cell class for each cell type; other types get a plain PSTableCell.
constexpr std::array<std::pair<long, const char*>, 4> kFrameworkCells{{
    {PSSliderCell, "PSSliderTableCell"},
    {PSSwitchCell, "PSSwitchTableCell"},
    {PSEditTextCell, "PSEditableTableCell"},
    {PSSegmentCell, "PSSegmentTableCell"},
}};

// Scans the table in order; a type with no entry, such as a button or link row, falls through to
// the plain cell.
const char* frameworkCellClassName(long cellType) {
  for (const auto& [type, name] : kFrameworkCells)
    if (type == cellType) return name;
  return "PSTableCell";
}

// Gives null when the object at `index` is not a PSSpecifier, so callers test the result. The
// index has to be below `count()`.
PSSpecifier* rowAt(const NSArray* rows, NSUInteger index) {
  return dynamic_cast<PSSpecifier*>(rows->objectAtIndex(index));
}

// The objects of `rows`, for membership tests that do not walk the list again.
std::unordered_set<const Object*> identities(const NSArray* rows) {
  std::unordered_set<const Object*> result;
  result.reserve(rows->count());
  for (const Ref<Object>& object : *rows) result.insert(object.get());
  return result;
}

// Matches on the row's `key`, not on `identifier()` as `specifierForIDImpl` does, and the first
// match wins. `key` is dereferenced, so callers rule out null first.
NSUInteger indexOfKey(const NSArray* rows, const NSString* key) {
  for (NSUInteger i = 0; i < rows->count(); ++i)
    if (PSSpecifier* row = rowAt(rows, i); row && row->key() == key->utf8()) return i;
  return foundation::NSNotFound;
}

}  // namespace

PSListController::PSListController() = default;
PSListController::~PSListController() = default;

// Asking for the view makes UIKit load it on first use; `loadViewImpl` then fills `table_`, which
// is null before that.
Ref<UITableView> PSListController::table() {
  view();
  return table_;
}

// Looks up the object's runtime class, so a page derived from this one gets the bundle recorded
// for its own class.
std::optional<std::string> PSListController::bundlePath() const {
  return bundlePathForClass(isa());
}

// Rows

Ref<NSArray> PSListController::shownSpecifiers() {
  // A page's `specifiers` may itself ask for the rows while building them: it then sees none yet.
  if (!_specifiers && !askingSpecifiers_) {
    // The flag covers the whole call because an override may come back here through an insert or a
    // lookup; without it the two would call each other endlessly.
    askingSpecifiers_ = true;
    Ref<NSArray> rows = specifiers();
    askingSpecifiers_ = false;
    // An override that filled `_specifiers` itself keeps what it stored, and its return value is
    // then ignored. A null answer is stored as an empty array, so the page is not asked again on
    // each table callback.
    if (!_specifiers) _specifiers = rows ? rows : NSArray::make();
  }
  return _specifiers ? _specifiers : NSArray::make();
}

// Takes the new list first, then prunes `cells_` against it. Rows that stay keep their cells, and
// a row that was removed and is later inserted again gets a new one.
void PSListController::setShownSpecifiers(Ref<NSArray> rows) {
  _specifiers = std::move(rows);
  const std::unordered_set<const Object*> shown = identities(_specifiers);
  std::erase_if(cells_, [&](const auto& entry) { return !shown.contains(entry.first); });
  tableChanged();
}

void PSListController::tableChanged() {
  // The cache goes before the reload so that the table's questions are answered from the current
  // rows. Before the view is loaded there is no table, and only the cache is dropped.
  sectionCache_.reset();
  if (table_) table_->reloadData();
}

// The returned reference holds until the next rebuild or `tableChanged`, so callers use it at once
// and do not keep it. For rows A, G1, B, C, G2, where the G rows are groups, the sections are
// {null: A}, {G1: B, C} and {G2: no rows}.
const std::vector<PSListController::Section>& PSListController::sections() {
  Ref<NSArray> rows = shownSpecifiers();
  if (sectionCache_ && sectionCache_->rows == rows && sectionCache_->mutations == rows->mutationCount())
    return sectionCache_->sections;
  // The cache holds a reference to the array because its sections store bare row pointers.
  SectionCache cache{rows, rows->mutationCount(), {}};
  for (const Ref<Object>& object : *rows) {
    auto* row = dynamic_cast<PSSpecifier*>(object.get());
    // Objects that are not rows are skipped, so positions in a section need not line up with
    // positions in the array.
    if (!row) continue;
    if (row->cellType() == PSGroupCell)
      cache.sections.push_back({row, {}});
    else {
      // Rows ahead of the first group need a section to go into, so one with a null `group` is
      // opened for them.
      if (cache.sections.empty()) cache.sections.push_back({});
      cache.sections.back().rows.push_back(row);
    }
  }
  sectionCache_ = std::move(cache);
  return sectionCache_->sections;
}

Ref<PSSpecifier> PSListController::specifierAtIndexPath(const NSIndexPath* indexPath) {
  if (!indexPath) return nullptr;
  const std::vector<Section>& all = sections();
  const NSInteger section = indexPath->section(), row = indexPath->row();
  // The sign is tested before the cast, since a negative number would turn into a huge unsigned
  // one. The row index below is checked in the same way.
  if (section < 0 || static_cast<std::size_t>(section) >= all.size()) return nullptr;
  const auto& rows = all[static_cast<std::size_t>(section)].rows;
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  return Ref<PSSpecifier>(rows[static_cast<std::size_t>(row)]);
}

// Answers null until something has filled `_specifiers`; `shownSpecifiers` turns that into an
// empty list.
Ref<NSArray> PSListController::specifiersImpl() {
  return _specifiers;
}

Ref<Object> PSListController::readPreferenceValueImpl(PSSpecifier* row) {
  return readDomainValue(row);
}

// The message passes the value before the row, while `writeDomainValue` takes the row first.
void PSListController::setPreferenceValueImpl(Object* value, PSSpecifier* row) {
  writeDomainValue(row, value);
}

// Only returns the rows, leaving it to the page to store them in `_specifiers`. An unrecorded
// bundle or a null name gives an empty array, and a title in the list replaces the page's title.
Ref<NSMutableArray> PSListController::loadSpecifiersFromPlistNameImpl(const NSString* name, Object* target) {
  std::optional<std::string> path = bundlePath();
  if (!path || !name) return NSMutableArray::make();
  RowList list = loadRowList(*path, name, target);
  if (list.title) setTitle(list.title);
  return list.rows;
}

void PSListController::insertSpecifierImpl(PSSpecifier* row, NSString* anchorKey, bool animated) {
  if (!row) return;
  // Goes through the message rather than straight to the `Impl`, so an override of the many-row
  // insert also sees single rows.
  insertContiguousSpecifiers(NSArray::make({Ref<Object>(row)}), anchorKey, animated);
}

void PSListController::insertContiguousSpecifiersImpl(NSArray* rows, const NSString* anchorKey, bool) {
  if (!rows || !anchorKey) return;
  Ref<NSArray> shown = shownSpecifiers();
  const NSUInteger anchor = indexOfKey(shown, anchorKey);
  if (anchor == foundation::NSNotFound) return;
  std::unordered_set<const Object*> present = identities(shown);
  std::vector<Ref<Object>> added;
  for (const Ref<Object>& object : *rows) {
    auto* row = dynamic_cast<PSSpecifier*>(object.get());
    // Inserting into `present` filters out rows already shown as well as repeats within `rows`.
    // With A, B, C shown, inserting X, B, X after A adds X once and gives A, X, B, C.
    if (row && present.insert(row).second) added.push_back(object);
  }
  // Nothing new to show, so the list, its cells and the table are left alone.
  if (added.empty()) return;
  // The list is put together once, so inserting many rows costs one pass over it.
  const std::vector<Ref<Object>>& before = shown->objects();
  std::vector<Ref<Object>> updated;
  updated.reserve(before.size() + added.size());
  // The copy runs up to and including the anchor: with the anchor at index 0, one row is copied,
  // then the added ones, then the rest from index 1.
  updated.insert(updated.end(), before.begin(), before.begin() + static_cast<std::ptrdiff_t>(anchor + 1));
  updated.insert(updated.end(), added.begin(), added.end());
  updated.insert(updated.end(), before.begin() + static_cast<std::ptrdiff_t>(anchor + 1), before.end());
  setShownSpecifiers(NSArray::make(std::move(updated)));
}

void PSListController::removeSpecifierImpl(PSSpecifier* row, bool animated) {
  if (!row) return;
  removeContiguousSpecifiers(NSArray::make({Ref<Object>(row)}), animated);
}

void PSListController::removeContiguousSpecifiersImpl(NSArray* rows, bool) {
  if (!rows) return;
  // Each row named removes its first remaining occurrence: counted per row, then dropped in one
  // pass over the list.
  std::unordered_map<const Object*, std::size_t> toRemove;
  // Counts how often each row is named. With A, B, A shown, naming A once leaves B, A, and naming
  // it twice leaves B.
  for (const Ref<Object>& row : *rows)
    if (row) ++toRemove[row.get()];
  Ref<NSArray> shown = shownSpecifiers();
  std::vector<Ref<Object>> updated;
  updated.reserve(shown->count());
  for (const Ref<Object>& object : *shown) {
    if (auto found = toRemove.find(object.get()); found != toRemove.end() && found->second > 0) {
      --found->second;
      continue;
    }
    updated.push_back(object);
  }
  // Equal sizes mean that nothing matched, and the table is then not reloaded.
  if (updated.size() != shown->count()) setShownSpecifiers(NSArray::make(std::move(updated)));
}

void PSListController::reloadSpecifierImpl(PSSpecifier* row) {
  // Reads `_specifiers` directly, so reloading a row never causes the page to build its list.
  if (!row || !_specifiers || _specifiers->indexOfObjectIdenticalTo(row) == foundation::NSNotFound) return;
  // Without its kept cell the row gets a new one from `cellForRowImpl`; the other rows keep theirs
  // and are refreshed.
  forgetCell(row);
  tableChanged();
}

void PSListController::reloadSpecifiersImpl() {
  // Has to be cleared first, because `shownSpecifiers` asks the page only while this is null.
  _specifiers = nullptr;
  cells_.clear();
  shownSpecifiers();
  tableChanged();
}

void PSListController::reloadImpl() {
  cells_.clear();
  tableChanged();
}

Ref<PSSpecifier> PSListController::specifierForIDImpl(const NSString* identifier) {
  if (!identifier) return nullptr;
  for (const Ref<Object>& object : *shownSpecifiers()) {
    auto* row = dynamic_cast<PSSpecifier*>(object.get());
    if (row && identifier->isEqualToString(row->identifier())) return Ref<PSSpecifier>(row);
  }
  return nullptr;
}

void PSListController::setSpecifierImpl(PSSpecifier* row) {
  specifier_ = row;
  // A title set earlier wins; the row's name only fills in for a missing one.
  if (row && !title()) setTitle(row->name());
}

// View

void PSListController::loadViewImpl() {
  table_ = UITableView::make(uikit::UIScreen::mainScreen()->bounds(), uikit::UITableViewStyleGrouped);
  table_->setDataSource(this);
  table_->setDelegate(this);
  setView(table_);
}

void PSListController::viewWillAppearImpl(bool animated) {
  // `sendSuper` names this class, not the object's own, so the lookup starts above
  // PSListController even when the page is a subclass.
  objc::sendSuper<void>(objc::classOf<PSListController>(), this, msg::viewWillAppear, animated);
  // Values may have changed on a page opened from this one (a list choice): show them anew.
  tableChanged();
}

// Table

NSInteger PSListController::numberOfSectionsImpl(UITableView*) {
  return static_cast<NSInteger>(sections().size());
}

NSInteger PSListController::numberOfRowsImpl(UITableView*, NSInteger section) {
  const std::vector<Section>& all = sections();
  if (section < 0 || static_cast<std::size_t>(section) >= all.size()) return 0;
  return static_cast<NSInteger>(all[static_cast<std::size_t>(section)].rows.size());
}

Ref<NSString> PSListController::titleForHeaderImpl(UITableView*, NSInteger section) {
  const std::vector<Section>& all = sections();
  if (section < 0 || static_cast<std::size_t>(section) >= all.size()) return nullptr;
  const PSSpecifier* group = all[static_cast<std::size_t>(section)].group;
  return group ? group->name() : nullptr;
}

Ref<NSString> PSListController::titleForFooterImpl(UITableView*, NSInteger section) {
  const std::vector<Section>& all = sections();
  if (section < 0 || static_cast<std::size_t>(section) >= all.size()) return nullptr;
  const PSSpecifier* group = all[static_cast<std::size_t>(section)].group;
  // A footer property that is not a string casts to null and shows no footer.
  return group ? Ref<NSString>(dynamic_cast<NSString*>(group->property(property::kFooterText))) : nullptr;
}

Ref<UITableViewCell> PSListController::makeCell(PSSpecifier* row) {
  const Ref<NSString> reuseIdentifier = nullptr;  // cells are kept per row, never pooled
  // The property must hold a Class object; anything else is ignored. If the custom class yields no
  // cell, the framework's class for the row type is used.
  if (auto* custom = dynamic_cast<Class*>(row->property(property::kCellClass)))
    if (Ref<PSTableCell> cell =
            PSTableCell::makeOf(custom, uikit::UITableViewCellStyleValue1, reuseIdentifier, row))
      return cell;
  return PSTableCell::makeOf(objc::objc_getClass(frameworkCellClassName(row->cellType())),
                             uikit::UITableViewCellStyleValue1, reuseIdentifier, row);
}

Ref<UITableViewCell> PSListController::cellForRowImpl(UITableView*, NSIndexPath* indexPath) {
  Ref<PSSpecifier> row = specifierAtIndexPath(indexPath);
  // UITableView requires a cell for each index path it asks about, so a path without a row gets a
  // blank one, which is not kept.
  if (!row) return UITableViewCell::make(uikit::UITableViewCellStyleDefault, nullptr);
  if (auto it = cells_.find(row.get()); it != cells_.end()) {
    Ref<UITableViewCell> cell = it->second.second;
    // A custom cell or the plain fallback may not implement the refresh, so it is asked first.
    if (objc::respondsToSelector(cell, msg::refreshCellContentsWithSpecifier))
      objc::send<void>(cell, msg::refreshCellContentsWithSpecifier, row);
    return cell;
  }
  Ref<UITableViewCell> cell = makeCell(row);
  if (!cell) cell = UITableViewCell::make(uikit::UITableViewCellStyleDefault, nullptr);
  // The entry holds the row as well as the cell, so the pointer used as key stays valid for as
  // long as the entry exists.
  cells_[row.get()] = {row, cell};
  return cell;
}

// Does nothing itself, but gives an override's `sendSuper` a method to reach.
void PSListController::willDisplayCellImpl(UITableView*, UITableViewCell*, NSIndexPath*) {}

void PSListController::didSelectRowImpl(UITableView* table, NSIndexPath* indexPath) {
  if (table) table->deselectRowAtIndexPath(indexPath, true);
  Ref<PSSpecifier> row = specifierAtIndexPath(indexPath);
  // Disabled rows are deselected like others but neither open a page nor send an action.
  if (!row || !row->isEnabled()) return;
  switch (row->cellType()) {
    case PSLinkCell:
    case PSLinkListCell:
      openDetail(row);
      break;
    case PSButtonCell:
      performRowAction(row);
      break;
    default:
      break;
  }
}

void PSListController::openDetail(PSSpecifier* row) {
  Class* detail = row->detailControllerClass();
  // A list row without a detail class of its own gets the standard choice page, provided it has
  // values to list.
  if (!detail && row->cellType() == PSLinkListCell && row->values())
    detail = objc::objc_getClass("PSListItemsController");
  // Only a controller can be opened; a row naming anything else opens nothing.
  if (!detail || !detail->isSubclassOf(objc::classOf<uikit::UIViewController>())) return;
  auto page = objc::ref_dynamic_cast<uikit::UIViewController>(
      objc::send<Ref<Object>>(detail->createInstance(), msg::init));
  if (!page) return;
  // Sent before the page is shown, so its rows and title can already depend on the row it was
  // opened from. Controllers that are not list pages may lack the message.
  if (objc::respondsToSelector(page, msg::setSpecifier)) objc::send<void>(page, msg::setSpecifier, row);
  showViewController(page, this);
}

// A method that should be reachable by message needs an entry here; defining the `Impl` alone is
// not enough.
objc::ClassDefinition PSListController::definition() {
  using C = PSListController;
  return {kClassName,
          "UIViewController",
          &objc::makeInstance<PSListController>,
          {
              method<&C::specifiersImpl>(msg::specifiers),
              method<&C::readPreferenceValueImpl>(msg::readPreferenceValue),
              method<&C::setPreferenceValueImpl>(msg::setPreferenceValue_specifier),
              method<&C::loadSpecifiersFromPlistNameImpl>(msg::loadSpecifiersFromPlistName_target),
              method<&C::insertSpecifierImpl>(msg::insertSpecifier_afterSpecifierID_animated),
              method<&C::insertContiguousSpecifiersImpl>(
                  msg::insertContiguousSpecifiers_afterSpecifierID_animated),
              method<&C::removeSpecifierImpl>(msg::removeSpecifier_animated),
              method<&C::removeContiguousSpecifiersImpl>(msg::removeContiguousSpecifiers_animated),
              method<&C::reloadSpecifierImpl>(msg::reloadSpecifier),
              method<&C::reloadSpecifiersImpl>(msg::reloadSpecifiers),
              method<&C::reloadImpl>(msg::reload),
              method<&C::specifierForIDImpl>(msg::specifierForID),
              method<&C::specifierImpl>(msg::specifier),
              method<&C::setSpecifierImpl>(msg::setSpecifier),
              method<&C::table>(msg::table),
              method<&C::loadViewImpl>(msg::loadView),
              method<&C::viewWillAppearImpl>(msg::viewWillAppear),
              method<&C::numberOfSectionsImpl>(msg::numberOfSectionsInTableView),
              method<&C::numberOfRowsImpl>(msg::tableView_numberOfRowsInSection),
              method<&C::titleForHeaderImpl>(msg::tableView_titleForHeaderInSection),
              method<&C::titleForFooterImpl>(msg::tableView_titleForFooterInSection),
              method<&C::cellForRowImpl>(msg::tableView_cellForRowAtIndexPath),
              method<&C::willDisplayCellImpl>(msg::tableView_willDisplayCell_forRowAtIndexPath),
              method<&C::didSelectRowImpl>(msg::tableView_didSelectRowAtIndexPath),
          },
          {ivar<&C::_specifiers>("_specifiers")}};
}

}  // namespace preferences
