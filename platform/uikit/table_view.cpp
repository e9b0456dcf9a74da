#include "platform/uikit/table_view.h"

#include <algorithm>

namespace uikit {

namespace {

using objc::method;

// The object the data source answered for a row, which must be a cell.
Ref<UITableViewCell> checkedCell(Object* dataSource, Ref<Object> answer, const NSIndexPath* indexPath) {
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
  return objc::send<Ref<UITableView>>(objc::alloc<UITableView>(), "initWithFrame:style:"_sel, frame,
                                      NSInteger{style});
}

Ref<Object> UITableView::initWithFrameStyleImpl(CGRect frame, NSInteger style) {
  Ref<Object> self = objc::send<Ref<Object>>(this, "initWithFrame:"_sel, frame);
  if (self) style_ = UITableViewStyle(style);
  return self;
}

void UITableView::reloadDataImpl() {
  needsReload_ = true;
}

void UITableView::rowsChangedImpl(NSArray*, NSInteger) {
  needsReload_ = true;
}

void UITableView::layoutSubviewsImpl() {
  if (needsReload_) layoutRows();
}

NSInteger UITableView::numberOfSections() {
  Ref<Object> source = dataSource();
  if (!source) return 0;
  if (!objc::respondsToSelector(source, "numberOfSectionsInTableView:"_sel)) return 1;
  return std::max<NSInteger>(0, objc::send<NSInteger>(source, "numberOfSectionsInTableView:"_sel, this));
}

NSInteger UITableView::numberOfRowsInSection(NSInteger section) {
  Ref<Object> source = dataSource();
  if (!source) return 0;
  return std::max<NSInteger>(
      0, objc::send<NSInteger>(source, "tableView:numberOfRowsInSection:"_sel, this, section));
}

void UITableView::recycleShownCells() {
  for (const TableSection& section : sections_) {
    for (const Ref<UITableViewCell>& cell : section.cells) {
      cell->removeFromSuperview();
      if (Ref<NSString> identifier = cell->reuseIdentifier()) reusePool_[identifier->utf8()].push_back(cell);
    }
  }
  sections_.clear();
}

const std::vector<TableSection>& UITableView::layoutRows() {
  if (layingOut_) return sections_;  // a data source that asks for the rows while being asked
  Ref<UITableView> keep(this);
  layingOut_ = true;
  needsReload_ = false;
  recycleShownCells();
  Ref<Object> source = dataSource();
  Ref<Object> listener = delegate();
  const bool separatorsHidden = separatorStyle() == UITableViewCellSeparatorStyleNone;
  const CGFloat width = frameImpl().size.width;
  CGFloat y = 0;
  std::vector<TableSection> laidOut;
  const NSInteger sectionCount = numberOfSections();
  for (NSInteger s = 0; s < sectionCount; ++s) {
    TableSection section;
    if (objc::respondsToSelector(source, "tableView:titleForHeaderInSection:"_sel))
      section.header = objc::send<Ref<NSString>>(source, "tableView:titleForHeaderInSection:"_sel, this, s);
    if (objc::respondsToSelector(source, "tableView:titleForFooterInSection:"_sel))
      section.footer = objc::send<Ref<NSString>>(source, "tableView:titleForFooterInSection:"_sel, this, s);
    const NSInteger rowCount = numberOfRowsInSection(s);
    for (NSInteger r = 0; r < rowCount; ++r) {
      Ref<NSIndexPath> indexPath = NSIndexPath::indexPathForRow(r, s);
      Ref<UITableViewCell> cell = checkedCell(
          source, objc::send<Ref<Object>>(source, "tableView:cellForRowAtIndexPath:"_sel, this, indexPath),
          indexPath);
      cell->setFrame({{0, y}, {width, rowHeight_}});
      y += rowHeight_;
      addSubview(cell);
      cell->setSeparatorHidden(separatorsHidden);
      if (objc::respondsToSelector(listener, "tableView:willDisplayCell:forRowAtIndexPath:"_sel))
        objc::send<void>(listener, "tableView:willDisplayCell:forRowAtIndexPath:"_sel, this, cell, indexPath);
      cell->layoutIfNeeded();
      section.cells.push_back(cell);
    }
    laidOut.push_back(std::move(section));
  }
  sections_ = std::move(laidOut);
  // A data source that keeps its own cells may hand back one that sits in the pool.
  for (auto& [identifier, pool] : reusePool_) {
    std::erase_if(pool,
                  [&](const Ref<UITableViewCell>& pooled) { return pooled->superview().get() == this; });
  }
  layingOut_ = false;
  return sections_;
}

const std::vector<TableSection>& UITableView::visibleSections() {
  if (needsReload_) return layoutRows();
  return sections_;
}

Ref<UITableViewCell> UITableView::cellForRowImpl(const NSIndexPath* indexPath) {
  if (!indexPath) return nullptr;
  const std::vector<TableSection>& sections = visibleSections();
  if (indexPath->section() < 0 || indexPath->section() >= static_cast<NSInteger>(sections.size()))
    return nullptr;
  const auto& cells = sections[indexPath->section()].cells;
  if (indexPath->row() < 0 || indexPath->row() >= static_cast<NSInteger>(cells.size())) return nullptr;
  return cells[indexPath->row()];
}

Ref<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath* indexPath) {
  return objc::send<Ref<UITableViewCell>>(this, "cellForRowAtIndexPath:"_sel, sendable(indexPath));
}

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
  cell->prepareForReuse();
  return cell;
}

void UITableView::simulateSelectRow(NSIndexPath* indexPath) {
  if (!indexPath) return;
  Ref<UITableView> keep(this);
  selected_ = indexPath;
  Ref<Object> listener = delegate();
  if (objc::respondsToSelector(listener, "tableView:didSelectRowAtIndexPath:"_sel))
    objc::send<void>(listener, "tableView:didSelectRowAtIndexPath:"_sel, this, indexPath);
}

void UITableView::deselectImpl(const NSIndexPath* indexPath, bool) {
  if (selected_ && foundation::isEqual(selected_, indexPath)) selected_ = nullptr;
}

std::string UITableView::describe() const {
  std::size_t rows = 0;
  for (const TableSection& section : sections_) rows += section.cells.size();
  return "<" + isa()->name() + " " + std::to_string(sections_.size()) + " sections, " + std::to_string(rows) +
         " rows>";
}

objc::ClassDefinition UITableView::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UITableView>,
          {
              method<&UITableView::initWithFrameStyleImpl>("initWithFrame:style:"),
              method<&UITableView::delegate>("delegate"),
              method<&UITableView::setDelegateImpl>("setDelegate:"),
              method<&UITableView::dataSource>("dataSource"),
              method<&UITableView::setDataSourceImpl>("setDataSource:"),
              method<&UITableView::separatorStyleImpl>("separatorStyle"),
              method<&UITableView::setSeparatorStyleImpl>("setSeparatorStyle:"),
              method<&UITableView::reloadDataImpl>("reloadData"),
              method<&UITableView::rowsChangedImpl>("insertRowsAtIndexPaths:withRowAnimation:"),
              method<&UITableView::rowsChangedImpl>("deleteRowsAtIndexPaths:withRowAnimation:"),
              method<&UITableView::rowsChangedImpl>("reloadRowsAtIndexPaths:withRowAnimation:"),
              method<&UITableView::beginUpdates>("beginUpdates"),
              method<&UITableView::endUpdates>("endUpdates"),
              method<&UITableView::layoutSubviewsImpl>("layoutSubviews"),
              method<&UITableView::cellForRowImpl>("cellForRowAtIndexPath:"),
              method<&UITableView::dequeueImpl>("dequeueReusableCellWithIdentifier:"),
              method<&UITableView::deselectImpl>("deselectRowAtIndexPath:animated:"),
              method<&UITableView::indexPathForSelectedRow>("indexPathForSelectedRow"),
              method<&UITableView::numberOfSections>("numberOfSections"),
              method<&UITableView::numberOfRowsInSection>("numberOfRowsInSection:"),
              method<&UITableView::rowHeight>("rowHeight"),
              method<&UITableView::setRowHeight>("setRowHeight:"),
              method<&UITableView::estimatedRowHeight>("estimatedRowHeight"),
              method<&UITableView::setEstimatedRowHeight>("setEstimatedRowHeight:"),
          },
          {}};
}

}  // namespace uikit
