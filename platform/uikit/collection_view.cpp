/*
 * Lays out a data source's items and keeps cells only for those in sight. A layout pass returns
 * shown cells to the reuse pool, asks for counts and sizes to build items_, then asks for a cell
 * for each visible item; the data source normally gets that cell by dequeuing, which draws on the
 * same pool. Scrolling repeats only the last step, over the frames already computed. Reloads and
 * frame changes merely set needsReload_, and methods that depend on the frames run the pass first
 * when it is set. Frames in items_ are in content coordinates, while a cell's own frame has the
 * content offset taken off.
 */
#include "platform/uikit/collection_view.h"

#include <algorithm>

namespace uikit {

namespace {

using objc::method;

// The comparisons are strict, so rects that only touch do not intersect: with 0 to 100 visible, an
// item starting at 100 gets no cell.
bool intersects(const CGRect& a, const CGRect& b) {
  return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
         a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

}  // namespace

// Layout

objc::ClassDefinition UICollectionViewLayout::definition() {
  return {kClassName, "NSObject", &objc::makeInstance<UICollectionViewLayout>, {}, {}};
}

// The scroll direction is registered through its NSInteger accessors, because enumerations travel
// through send as integers.
objc::ClassDefinition UICollectionViewFlowLayout::definition() {
  using L = UICollectionViewFlowLayout;
  return {kClassName,
          UICollectionViewLayout::kClassName,
          &objc::makeInstance<L>,
          {
              method<&L::scrollDirectionValue>(msg::scrollDirection),
              method<&L::setScrollDirectionValue>(msg::setScrollDirection),
              method<&L::minimumInteritemSpacing>(msg::minimumInteritemSpacing),
              method<&L::setMinimumInteritemSpacing>(msg::setMinimumInteritemSpacing),
              method<&L::minimumLineSpacing>(msg::minimumLineSpacing),
              method<&L::setMinimumLineSpacing>(msg::setMinimumLineSpacing),
              method<&L::itemSize>(msg::itemSize),
              method<&L::setItemSize>(msg::setItemSize),
          },
          {}};
}

// Cell

UICollectionViewCell::UICollectionViewCell() = default;
UICollectionViewCell::~UICollectionViewCell() = default;

Ref<Object> UICollectionViewCell::initWithFrameImpl(CGRect frame) {
  Ref<Object> self =
      objc::sendSuper<Ref<Object>>(objc::classOf<UICollectionViewCell>(), this, msg::initWithFrame, frame);
  if (!self) return nullptr;
  contentView_ = UIView::make({{0, 0}, frame.size});
  addSubview(contentView_);
  return self;
}

void UICollectionViewCell::setFrameImpl(CGRect frame) {
  objc::sendSuper<void>(objc::classOf<UICollectionViewCell>(), this, msg::setFrame, frame);
  // Dequeued cells are made with a zero rect, so the content view gets its real size here, when
  // the collection view places the cell.
  if (contentView_) contentView_->setFrame({{0, 0}, frame.size});
}

objc::ClassDefinition UICollectionViewCell::definition() {
  using C = UICollectionViewCell;
  return {kClassName,
          UIView::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::initWithFrameImpl>(msg::initWithFrame),
              method<&C::setFrameImpl>(msg::setFrame),
              method<&C::contentViewImpl>(msg::contentView),
              method<&C::reuseIdentifier>(msg::reuseIdentifier),
              method<&C::prepareForReuseImpl>(msg::prepareForReuse),
          },
          {}};
}

// Collection view

UICollectionView::UICollectionView() = default;
UICollectionView::~UICollectionView() = default;

Ref<UICollectionView> UICollectionView::make(CGRect frame, UICollectionViewLayout* layout) {
  return objc::send<Ref<UICollectionView>>(objc::alloc<UICollectionView>(),
                                           msg::initWithFrame_collectionViewLayout, frame, layout);
}

Ref<Object> UICollectionView::initWithFrameLayoutImpl(CGRect frame, UICollectionViewLayout* layout) {
  Ref<Object> self = objc::send<Ref<Object>>(this, msg::initWithFrame, frame);
  // The layout is held strongly, unlike the delegate and data source. With a null layout, or one
  // that is not a flow layout, computeFrames uses zero insets, spacing and item size, and scrolls
  // vertically.
  if (self) layout_ = layout;
  return self;
}

void UICollectionView::registerClassImpl(Class* cellClass, const NSString* identifier) {
  if (!identifier) return;
  // A refused class leaves any earlier registration for the identifier in place.
  if (!cellClass || !cellClass->isSubclassOf(objc::classOf<UICollectionViewCell>())) return;
  registered_[identifier->utf8()] = cellClass;
}

Ref<UICollectionViewCell> UICollectionView::dequeueImpl(const NSString* identifier, const NSIndexPath*) {
  const std::string name = identifier ? identifier->utf8() : std::string();
  auto pooled = reusePool_.find(name);
  // The entry for an identifier stays in the map after its last cell is taken, so finding it is
  // not enough. The cell pooled last is handed out first, still with its old content, which
  // prepareForReuse gives the cell a chance to clear.
  if (pooled != reusePool_.end() && !pooled->second.empty()) {
    Ref<UICollectionViewCell> cell = pooled->second.back();
    pooled->second.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  auto found = registered_.find(name);
  if (found == registered_.end())
    objc::runtimeFailure(
        "-[UICollectionView dequeueReusableCellWithReuseIdentifier:forIndexPath:]: no class "
        "is registered for the identifier \"" +
        name + "\"");
  auto cell = objc::ref_cast<UICollectionViewCell>(
      objc::send<Ref<Object>>(found->second->createInstance(), msg::initWithFrame, coregraphics::CGRectZero));
  // The identifier is the key under which the cell is pooled later. A cell without one is dropped
  // instead of pooled once it leaves the screen.
  if (cell) cell->reuseIdentifier_ = NSString::make(name);
  return cell;
}

void UICollectionView::setFrameImpl(CGRect frame) {
  objc::sendSuper<void>(objc::classOf<UICollectionView>(), this, msg::setFrame, frame);
  needsReload_ = true;  // the items flow anew in the new width
}

void UICollectionView::reloadDataImpl() {
  // Only marks the items as stale, so several reloads in a row cost a single layout pass.
  needsReload_ = true;
}

void UICollectionView::layoutSubviewsImpl() {
  if (needsReload_) layoutItems();
}

NSInteger UICollectionView::numberOfSections() {
  Ref<Object> source = dataSource();
  if (!source) return 0;
  if (!objc::respondsToSelector(source, msg::numberOfSectionsInCollectionView)) return 1;
  // A negative answer counts as no sections; numberOfItemsInSection treats its answer the same
  // way.
  return std::max<NSInteger>(0, objc::send<NSInteger>(source, msg::numberOfSectionsInCollectionView, this));
}

NSInteger UICollectionView::numberOfItemsInSection(NSInteger section) {
  Ref<Object> source = dataSource();
  if (!source) return 0;
  return std::max<NSInteger>(
      0, objc::send<NSInteger>(source, msg::collectionView_numberOfItemsInSection, this, section));
}

// Rebuilds items_ and contentSize_ from the data source, the layout and the delegate's sizes. It
// makes no cells, and layoutItems must have pooled the old ones before, since clearing items_
// drops its references to them.
void UICollectionView::computeFrames() {
  auto* flow = dynamic_cast<UICollectionViewFlowLayout*>(layout_.get());
  const UIEdgeInsets insets = flow ? flow->sectionInset() : UIEdgeInsets{};
  const CGFloat interitem = flow ? flow->minimumInteritemSpacing() : 0;
  const CGFloat line = flow ? flow->minimumLineSpacing() : 0;
  const bool vertical = !flow || flow->scrollDirection() == UICollectionViewScrollDirectionVertical;
  const CGSize bounds = frameImpl().size;
  Ref<Object> listener = delegate();
  const bool asksSizes =
      objc::respondsToSelector(listener, msg::collectionView_layout_sizeForItemAtIndexPath);
  // Lay out along x for vertical scrolling; a horizontal layout is the same with the axes swapped.
  auto along = [vertical](CGSize s) { return vertical ? s.width : s.height; };
  auto across = [vertical](CGSize s) { return vertical ? s.height : s.width; };
  const CGFloat lineStart = vertical ? insets.left : insets.top;
  // Items must end by this coordinate, which already leaves out the trailing inset.
  const CGFloat lineEnd = along(bounds) - (vertical ? insets.right : insets.bottom);
  CGFloat offset = 0;  // across the lines: where the next section starts
  CGFloat contentAlong = 0;
  for (Item& item : items_) item.cell = nullptr;
  items_.clear();
  const NSInteger sections = numberOfSections();
  for (NSInteger s = 0; s < sections; ++s) {
    const NSInteger count = numberOfItemsInSection(s);
    offset += vertical ? insets.top : insets.left;
    CGFloat position = lineStart, lineDepth = 0;
    bool lineEmpty = true;
    for (NSInteger i = 0; i < count; ++i) {
      Ref<NSIndexPath> indexPath = NSIndexPath::indexPathForRow(i, s);
      CGSize size = flow ? flow->itemSize() : CGSize{};
      if (asksSizes)
        size = objc::send<CGSize>(listener, msg::collectionView_layout_sizeForItemAtIndexPath, this,
                                  layout_.get(), indexPath.get());
      size = {std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)};
      // With a line from 0 to 100, spacing 10 and items 30 wide, the first two take 0 to 30 and 40
      // to 70; the third would end at 110 and so starts a new line. An exact fit stays on the
      // line. The lineEmpty test lets an item wider than the line stand alone instead of breaking
      // lines before it.
      if (!lineEmpty && position + interitem + along(size) > lineEnd) {  // a new line
        offset += lineDepth + line;
        position = lineStart;
        lineDepth = 0;
        lineEmpty = true;
      }
      const CGFloat at = lineEmpty ? lineStart : position + interitem;
      const CGRect frame = vertical ? CGRect{{at, offset}, size} : CGRect{{offset, at}, size};
      items_.push_back({indexPath, frame, nullptr});
      position = at + along(size);
      // The tallest item sets the depth of the line (the widest, when scrolling horizontally), and
      // the next line starts that far on plus the line spacing.
      lineDepth = std::max(lineDepth, across(size));
      contentAlong = std::max(contentAlong, position);
      lineEmpty = false;
    }
    // Closes the last line without line spacing after it. A section with no items still takes up
    // both of its insets.
    offset += lineDepth + (vertical ? insets.bottom : insets.right);
  }
  contentAlong += vertical ? insets.right : insets.bottom;
  // Along the lines the content is at least as large as the view; across them it is exactly what
  // the sections add up to, which may be less than the view.
  contentSize_ = vertical ? CGSize{std::max(contentAlong, bounds.width), offset}
                          : CGSize{offset, std::max(contentAlong, bounds.height)};
}

CGRect UICollectionView::visibleRect() {
  return {contentOffset_, frameImpl().size};
}

// Brings the cells in line with the current offset. Items that stay in sight keep their cells, so
// the data source is asked only for those coming into view.
void UICollectionView::showVisibleCells() {
  Ref<Object> source = dataSource();
  const CGRect visible = visibleRect();
  // Cells that left the visible rect go to the pool first, so the new items can reuse them.
  for (Item& item : items_) {
    if (!item.cell || intersects(item.frame, visible)) continue;
    // Taken out of the view before pooling, so a cell waiting in the pool is not shown.
    item.cell->removeFromSuperview();
    if (Ref<NSString> identifier = item.cell->reuseIdentifier())
      reusePool_[identifier->utf8()].push_back(item.cell);
    item.cell = nullptr;
  }
  for (Item& item : items_) {
    if (item.cell || !intersects(item.frame, visible)) continue;
    Ref<Object> answer = objc::send<Ref<Object>>(source, msg::collectionView_cellForItemAtIndexPath, this,
                                                 item.indexPath.get());
    auto* cell = dynamic_cast<UICollectionViewCell*>(answer.get());
    // A nil answer ends up here too, since there would be nothing to place for a visible item.
    if (!cell)
      objc::runtimeFailure("-[" + (source ? source->isa()->name() : std::string("nil")) +
                           " collectionView:cellForItemAtIndexPath:] answered " +
                           foundation::describe(answer.get()) + ", not a UICollectionViewCell");
    item.cell = Ref<UICollectionViewCell>(cell);
    // Turns content coordinates into view coordinates: an item at y 300 with the offset at 250
    // puts its cell at y 50.
    cell->setFrame(
        {{item.frame.origin.x - contentOffset_.x, item.frame.origin.y - contentOffset_.y}, item.frame.size});
    addSubview(cell);
    cell->layoutIfNeeded();
  }
}

void UICollectionView::layoutItems() {
  // A data source, delegate or cell that asks for a layout during the pass returns here. A nested
  // pass would clear items_ while showVisibleCells is walking through it.
  if (layingOut_) return;
  // Calls to the data source and delegate may release the last outside reference to the view.
  Ref<UICollectionView> keep(this);
  layingOut_ = true;
  // Cleared before the callbacks run, so that a reload requested during the pass is still pending
  // afterwards and not wiped out at the end.
  needsReload_ = false;
  // Every shown cell goes back to the pool: the data source hands them out again.
  for (Item& item : items_) {
    if (!item.cell) continue;
    item.cell->removeFromSuperview();
    if (Ref<NSString> identifier = item.cell->reuseIdentifier())
      reusePool_[identifier->utf8()].push_back(item.cell);
    item.cell = nullptr;
  }
  // The frames must exist before the cells, since visibility is decided from them.
  computeFrames();
  showVisibleCells();
  layingOut_ = false;
}

CGSize UICollectionView::contentSize() {
  if (needsReload_) layoutItems();
  return contentSize_;
}

void UICollectionView::setContentOffset(CGPoint offset) {
  // The limits below come from contentSize_, which has to be current.
  if (needsReload_) layoutItems();
  const CGSize size = frameImpl().size;
  // With content 500 high in a view 200 high, an offset of 400 becomes 300. The inner max keeps
  // the upper limit at 0 when the content is smaller than the view, as std::clamp needs a range
  // that is not reversed.
  offset.x = std::clamp<CGFloat>(offset.x, 0, std::max<CGFloat>(0, contentSize_.width - size.width));
  offset.y = std::clamp<CGFloat>(offset.y, 0, std::max<CGFloat>(0, contentSize_.height - size.height));
  contentOffset_ = offset;
  // Moves the cells already shown; showVisibleCells then pools those that have left and fills in
  // the new ones.
  for (Item& item : items_)
    if (item.cell)
      item.cell->setFrame(
          {{item.frame.origin.x - offset.x, item.frame.origin.y - offset.y}, item.frame.size});
  showVisibleCells();
}

// Answers a pointer into items_, valid only until the next layout pass rebuilds the vector. Paths
// are compared by value, so a newly made index path finds its item.
UICollectionView::Item* UICollectionView::itemAt(const NSIndexPath* indexPath) {
  if (!indexPath) return nullptr;
  if (needsReload_) layoutItems();
  for (Item& item : items_)
    if (foundation::isEqual(item.indexPath, indexPath)) return &item;
  return nullptr;
}

void UICollectionView::scrollToItem(const NSIndexPath* indexPath) {
  Item* item = itemAt(indexPath);
  if (!item) return;
  const CGRect visible = visibleRect();
  CGPoint offset = contentOffset_;
  // Each axis moves by the least amount. With y 100 to 300 visible, an item from 280 to 330 gives
  // an offset of 330 - 200 = 130, while one starting at 40 gives 40.
  if (item->frame.origin.y < visible.origin.y)
    offset.y = item->frame.origin.y;
  else if (CGRectGetMaxY(item->frame) > CGRectGetMaxY(visible))
    offset.y = CGRectGetMaxY(item->frame) - visible.size.height;
  if (item->frame.origin.x < visible.origin.x)
    offset.x = item->frame.origin.x;
  else if (CGRectGetMaxX(item->frame) > CGRectGetMaxX(visible))
    offset.x = CGRectGetMaxX(item->frame) - visible.size.width;
  // An item already in full view causes no scrolling and no requests for cells.
  if (!(offset == contentOffset_)) setContentOffset(offset);
}

Ref<UICollectionViewCell> UICollectionView::cellForItemImpl(const NSIndexPath* indexPath) {
  Item* item = itemAt(indexPath);
  // Nil both for an unknown path and for an item out of sight; scrollToItem first brings the item
  // into view.
  return item ? item->cell : nullptr;
}

CGRect UICollectionView::frameForItem(const NSIndexPath* indexPath) {
  Item* item = itemAt(indexPath);
  return item ? item->frame : coregraphics::CGRectZero;
}

std::vector<Ref<UICollectionViewCell>> UICollectionView::visibleCells() {
  if (needsReload_) layoutItems();
  std::vector<Ref<UICollectionViewCell>> cells;
  for (const Item& item : items_)
    if (item.cell) cells.push_back(item.cell);
  return cells;
}

void UICollectionView::simulateSelectItem(NSIndexPath* indexPath) {
  // A path that matches no item is ignored. No selection is stored here; the tap is only passed on
  // to the delegate.
  if (!itemAt(indexPath)) return;
  Ref<UICollectionView> keep(this);
  Ref<Object> listener = delegate();
  if (objc::respondsToSelector(listener, msg::collectionView_didSelectItemAtIndexPath))
    objc::send<void>(listener, msg::collectionView_didSelectItemAtIndexPath, this, indexPath);
}

// Messages with a public wrapper that sends are mapped to the Impl methods. Registering the
// wrapper itself would make it send to itself without end.
objc::ClassDefinition UICollectionView::definition() {
  using V = UICollectionView;
  return {kClassName,
          UIView::kClassName,
          &objc::makeInstance<V>,
          {
              method<&V::initWithFrameLayoutImpl>(msg::initWithFrame_collectionViewLayout),
              method<&V::collectionViewLayout>(msg::collectionViewLayout),
              method<&V::delegate>(msg::delegate),
              method<&V::setDelegateImpl>(msg::setDelegate),
              method<&V::dataSource>(msg::dataSource),
              method<&V::setDataSourceImpl>(msg::setDataSource),
              method<&V::registerClassImpl>(msg::registerClass_forCellWithReuseIdentifier),
              method<&V::dequeueImpl>(msg::dequeueReusableCellWithReuseIdentifier_forIndexPath),
              method<&V::setFrameImpl>(msg::setFrame),
              method<&V::reloadDataImpl>(msg::reloadData),
              method<&V::layoutSubviewsImpl>(msg::layoutSubviews),
              method<&V::cellForItemImpl>(msg::cellForItemAtIndexPath),
              method<&V::numberOfSections>(msg::numberOfSections),
              method<&V::numberOfItemsInSection>(msg::numberOfItemsInSection),
          },
          {}};
}

}  // namespace uikit
