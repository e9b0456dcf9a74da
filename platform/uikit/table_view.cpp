/*
 * Turns a data source's answers into a stack of cells held as subviews. Data changes only set
 * needsReload_; the next layout pass, or a query for the rows, then takes the shown cells down,
 * asks for every section and row again and stores the result in sections_. Cells taken down go
 * into a pool keyed by reuse identifier, which the data source can draw on while it is being asked
 * for cells. Lookups by index path or by cell work on the stored result.
 */
#include "platform/uikit/table_view.h"

#include <algorithm>

namespace uikit {

namespace {

using objc::method;

// The object the data source answered for a row, which must be a cell.
Ref<UITableViewCell> checkedCell(Object* dataSource, Ref<Object> answer, const NSIndexPath* indexPath) {
  // A nil answer casts to null, so it is reported in the same way as an object of another class.
  auto* cell = dynamic_cast<UITableViewCell*>(answer.get());
  if (!cell)
    objc::runtimeFailure("-[" + dataSource->isa()->name() + " tableView:cellForRowAtIndexPath:] answered " +
                         foundation::describe(answer.get()) + " for row " + indexPath->describe() +
                         ", not a UITableViewCell");
  return Ref<UITableViewCell>(cell);
}

}  // namespace

UITableView::UITableView() = default;
UITableView::~UITableView() = default;

Ref<UITableView> UITableView::make(CGRect frame, UITableViewStyle style) {
  return objc::send<Ref<UITableView>>(objc::alloc<UITableView>(), msg::initWithFrame_style, frame,
                                      NSInteger{style});
}

Ref<Object> UITableView::initWithFrameStyleImpl(CGRect frame, NSInteger style) {
  // Sent to this object rather than straight to the superclass, so an initWithFrame: of a subclass
  // runs here too. A nil answer ends the set-up before any style is stored.
  Ref<Object> self = objc::send<Ref<Object>>(this, msg::initWithFrame, frame);
  if (!self) return self;
  style_ = UITableViewStyle(style);
  // Styled through send at creation, as the platform does, so a hook on the setter sees it.
  setSeparatorStyle(UITableViewCellSeparatorStyleSingleLine);
  return self;
}

// Asks nothing yet, so several changes before the next layout cost one pass.
void UITableView::reloadDataImpl() {
  needsReload_ = true;
}

// The index paths and the animation are ignored: a change to one row has all rows asked for again,
// as reloadData does.
void UITableView::rowsChangedImpl(NSArray*, NSInteger) {
  needsReload_ = true;
}

void UITableView::layoutSubviewsImpl() {
  // With the flag clear, the cells and their frames stay as they are: row height and table width
  // are read only in layoutRows.
  if (needsReload_) layoutRows();
}

// No data source means 0 sections, one without the method means 1, and a negative answer counts as
// 0.
NSInteger UITableView::numberOfSections() {
  Ref<Object> source = dataSource();
  if (!source) return 0;
  if (!objc::respondsToSelector(source, msg::numberOfSectionsInTableView)) return 1;
  return std::max<NSInteger>(0, objc::send<NSInteger>(source, msg::numberOfSectionsInTableView, this));
}

NSInteger UITableView::numberOfRowsInSection(NSInteger section) {
  Ref<Object> source = dataSource();
  if (!source) return 0;
  // The selector is not checked first, unlike the section count, because a data source is required
  // to answer it.
  return std::max<NSInteger>(
      0, objc::send<NSInteger>(source, msg::tableView_numberOfRowsInSection, this, section));
}

// Takes the shown cells down and files them by reuse identifier. A cell without an identifier is
// not pooled, and the table gives up its reference when sections_ is cleared.
void UITableView::recycleShownCells() {
  // Last cell first: each then stands at the end of the table's subviews, so taking them all away
  // costs one step per cell rather than a pass over the cells still shown.
  for (auto section = sections_.rbegin(); section != sections_.rend(); ++section)
    for (auto cell = section->cells.rbegin(); cell != section->cells.rend(); ++cell)
      (*cell)->removeFromSuperview();
  // Filing runs from first to last while dequeueImpl takes from the back. Rows A, B and C filed in
  // an empty pool under one identifier are therefore handed out as C, B, A.
  for (const TableSection& section : sections_) {
    for (const Ref<UITableViewCell>& cell : section.cells)
      if (Ref<NSString> identifier = cell->reuseIdentifier()) reusePool_[identifier->utf8()].push_back(cell);
  }
  sections_.clear();
}

const std::vector<TableSection>& UITableView::layoutRows() {
  // The nested caller gets sections_ as it stands, which is empty once recycling is done; the rows
  // gathered so far are still in the local laidOut.
  if (layingOut_) return sections_;  // a data source that asks for the rows while being asked
  // Data source and delegate code runs below and may drop the last outside reference to the table;
  // this one keeps the members valid during the pass.
  Ref<UITableView> keep(this);
  layingOut_ = true;
  // Cleared before anything is asked, so a reloadData sent during the pass leaves the flag set for
  // another one. Clearing it at the end would lose that request.
  needsReload_ = false;
  // Has to come before the rows are asked for, so the data source can dequeue the cells that were
  // on show a moment ago.
  recycleShownCells();
  // The table holds both objects weakly, so these strong locals keep them alive until the pass
  // ends.
  Ref<Object> source = dataSource();
  Ref<Object> listener = delegate();
  const bool separatorsHidden = separatorStyle() == UITableViewCellSeparatorStyleNone;
  const CGFloat width = frameImpl().size.width;
  CGFloat y = 0;
  std::vector<TableSection> laidOut;
  const NSInteger sectionCount = numberOfSections();
  for (NSInteger s = 0; s < sectionCount; ++s) {
    TableSection section;
    if (objc::respondsToSelector(source, msg::tableView_titleForHeaderInSection))
      section.header = objc::send<Ref<NSString>>(source, msg::tableView_titleForHeaderInSection, this, s);
    if (objc::respondsToSelector(source, msg::tableView_titleForFooterInSection))
      section.footer = objc::send<Ref<NSString>>(source, msg::tableView_titleForFooterInSection, this, s);
    const NSInteger rowCount = numberOfRowsInSection(s);
    for (NSInteger r = 0; r < rowCount; ++r) {
      Ref<NSIndexPath> indexPath = NSIndexPath::indexPathForRow(r, s);
      Ref<UITableViewCell> cell = checkedCell(
          source, objc::send<Ref<Object>>(source, msg::tableView_cellForRowAtIndexPath, this, indexPath),
          indexPath);
      // Rows stack without a break across sections, since header and footer titles are stored but
      // take no height. With a row height of 44, a section of two rows followed by a section of
      // one gives y values of 0, 44 and 88.
      cell->setFrame({{0, y}, {width, rowHeight_}});
      y += rowHeight_;
      addSubview(cell);
      // The separator is set before the delegate is told, so a change the delegate makes to it
      // stands. The cell's layout comes last and takes in whatever the delegate changed.
      cell->setSeparatorHidden(separatorsHidden);
      if (objc::respondsToSelector(listener, msg::tableView_willDisplayCell_forRowAtIndexPath))
        objc::send<void>(listener, msg::tableView_willDisplayCell_forRowAtIndexPath, this, cell, indexPath);
      cell->layoutIfNeeded();
      section.cells.push_back(cell);
    }
    laidOut.push_back(std::move(section));
  }
  sections_ = std::move(laidOut);
  // A data source that keeps its own cells may hand back one that sits in the pool.
  for (auto& [identifier, pool] : reusePool_) {
    // Recycling pooled every shown cell that has an identifier. If the data source returns one of
    // them without dequeuing it, the cell is a subview again and still in the pool, and a later
    // dequeue would hand it out for a second row.
    std::erase_if(pool,
                  [&](const Ref<UITableViewCell>& pooled) { return pooled->superview().get() == this; });
  }
  layingOut_ = false;
  return sections_;
}

// The reference is to sections_ itself, so a later layout changes what the caller is looking at.
const std::vector<TableSection>& UITableView::visibleSections() {
  if (needsReload_) return layoutRows();
  return sections_;
}

Ref<UITableViewCell> UITableView::cellForRowImpl(const NSIndexPath* indexPath) {
  if (!indexPath) return nullptr;
  // This may run a whole layout, so the bounds below are checked against the fresh rows. An index
  // outside them, negative ones included, answers nil.
  const std::vector<TableSection>& sections = visibleSections();
  if (indexPath->section() < 0 || indexPath->section() >= static_cast<NSInteger>(sections.size()))
    return nullptr;
  const auto& cells = sections[indexPath->section()].cells;
  if (indexPath->row() < 0 || indexPath->row() >= static_cast<NSInteger>(cells.size())) return nullptr;
  return cells[indexPath->row()];
}

Ref<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath* indexPath) {
  return objc::send<Ref<UITableViewCell>>(this, msg::cellForRowAtIndexPath, sendable(indexPath));
}

// Searches by pointer, section by section. A pending reload is laid out first, so a cell shown
// until now may turn up at another row, or yield nil if it went to the pool.
Ref<NSIndexPath> UITableView::indexPathForCell(const UITableViewCell* cell) {
  const std::vector<TableSection>& sections = visibleSections();
  for (std::size_t s = 0; s < sections.size(); ++s)
    for (std::size_t r = 0; r < sections[s].cells.size(); ++r)
      if (sections[s].cells[r].get() == cell)
        return NSIndexPath::indexPathForRow(static_cast<NSInteger>(r), static_cast<NSInteger>(s));
  return nullptr;
}

Ref<UITableViewCell> UITableView::dequeueImpl(const NSString* identifier) {
  if (!identifier) return nullptr;
  auto found = reusePool_.find(identifier->utf8());
  if (found == reusePool_.end() || found->second.empty()) return nullptr;
  Ref<UITableViewCell> cell = found->second.back();
  found->second.pop_back();
  // Sent once the cell has left the pool, so a dequeue made from inside prepareForReuse cannot
  // return the same cell.
  cell->prepareForReuse();
  return cell;
}

void UITableView::simulateSelectRow(NSIndexPath* indexPath) {
  if (!indexPath) return;
  Ref<UITableView> keep(this);
  // Stored before the delegate hears of it, so the delegate can read the selection or deselect the
  // row in its callback. The selection is an index path, not a cell, and a reload leaves it in
  // place.
  selected_ = indexPath;
  Ref<Object> listener = delegate();
  if (objc::respondsToSelector(listener, msg::tableView_didSelectRowAtIndexPath))
    objc::send<void>(listener, msg::tableView_didSelectRowAtIndexPath, this, indexPath);
}

void UITableView::deselectImpl(const NSIndexPath* indexPath, bool) {
  // Compared by equality rather than by pointer, so a separately made path for the same row clears
  // the selection; a path for another row leaves it alone.
  if (selected_ && foundation::isEqual(selected_, indexPath)) selected_ = nullptr;
}

// Counts what was last laid out and never starts a layout, so a new table reads as 0 sections, 0
// rows.
std::string UITableView::describe() const {
  std::size_t rows = 0;
  for (const TableSection& section : sections_) rows += section.cells.size();
  return "<" + isa()->name() + " " + std::to_string(sections_.size()) + " sections, " + std::to_string(rows) +
         " rows>";
}

// One implementation serves the insert, delete and reload selectors. Layout calls numberOfSections
// and numberOfRowsInSection directly, so replacing those two selectors does not alter which rows
// it asks for.
objc::ClassDefinition UITableView::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UITableView>,
          {
              method<&UITableView::initWithFrameStyleImpl>(msg::initWithFrame_style),
              method<&UITableView::delegate>(msg::delegate),
              method<&UITableView::setDelegateImpl>(msg::setDelegate),
              method<&UITableView::dataSource>(msg::dataSource),
              method<&UITableView::setDataSourceImpl>(msg::setDataSource),
              method<&UITableView::separatorStyleImpl>(msg::separatorStyle),
              method<&UITableView::setSeparatorStyleImpl>(msg::setSeparatorStyle),
              method<&UITableView::reloadDataImpl>(msg::reloadData),
              method<&UITableView::rowsChangedImpl>(msg::insertRowsAtIndexPaths_withRowAnimation),
              method<&UITableView::rowsChangedImpl>(msg::deleteRowsAtIndexPaths_withRowAnimation),
              method<&UITableView::rowsChangedImpl>(msg::reloadRowsAtIndexPaths_withRowAnimation),
              method<&UITableView::beginUpdates>(msg::beginUpdates),
              method<&UITableView::endUpdates>(msg::endUpdates),
              method<&UITableView::layoutSubviewsImpl>(msg::layoutSubviews),
              method<&UITableView::cellForRowImpl>(msg::cellForRowAtIndexPath),
              method<&UITableView::dequeueImpl>(msg::dequeueReusableCellWithIdentifier),
              method<&UITableView::deselectImpl>(msg::deselectRowAtIndexPath_animated),
              method<&UITableView::indexPathForSelectedRow>(msg::indexPathForSelectedRow),
              method<&UITableView::numberOfSections>(msg::numberOfSections),
              method<&UITableView::numberOfRowsInSection>(msg::numberOfRowsInSection),
              method<&UITableView::rowHeight>(msg::rowHeight),
              method<&UITableView::setRowHeight>(msg::setRowHeight),
              method<&UITableView::estimatedRowHeight>(msg::estimatedRowHeight),
              method<&UITableView::setEstimatedRowHeight>(msg::setEstimatedRowHeight),
          },
          {}};
}

}  // namespace uikit
