// UICollectionView with a flow layout: items asked of a weak data source and delegate through send,
// laid out in rows from their sizes, with cells registered by class under a reuse identifier and
// handed out again once they scroll out of sight. What the data source and delegate answer, with
// the signatures they must register (NSInteger is `long`):
//
//   numberOfSectionsInCollectionView:                   NSInteger (UICollectionView*)   optional, else 1
//   collectionView:numberOfItemsInSection:              NSInteger (UICollectionView*, NSInteger)
//   collectionView:cellForItemAtIndexPath:              Ref<UICollectionViewCell> (UICollectionView*,
//   NSIndexPath*) collectionView:layout:sizeForItemAtIndexPath:       CGSize (UICollectionView*,
//   UICollectionViewLayout*, NSIndexPath*)
//                                                       optional, else the layout's itemSize
//   collectionView:didSelectItemAtIndexPath:            void (UICollectionView*, NSIndexPath*)   optional
//
// An index path's `row` is its item. Only the items inside the visible rect (the bounds moved by
// the content offset) have cells; scrolling puts the others' cells in the reuse pool.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/uikit/index_path.h"
#include "platform/uikit/view.h"

namespace uikit {

struct UIEdgeInsets {
  CGFloat top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const UIEdgeInsets&) const = default;
};
inline constexpr UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) {
  return {top, left, bottom, right};
}

enum UICollectionViewScrollDirection : NSInteger {
  UICollectionViewScrollDirectionVertical = 0,
  UICollectionViewScrollDirectionHorizontal = 1,
};

class UICollectionViewLayout : public NSObject {
 public:
  static constexpr const char* kClassName = "UICollectionViewLayout";
  static objc::ClassDefinition definition();
};

// Items flow along rows (vertical scrolling) or columns (horizontal): an item goes on the current
// row while it fits between the section insets after the minimum inter-item spacing, else starts a
// new row, `minimumLineSpacing` after the tallest item of the row before.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
 public:
  static constexpr const char* kClassName = "UICollectionViewFlowLayout";
  static Ref<UICollectionViewFlowLayout> make() {
    return objc::ref_cast<UICollectionViewFlowLayout>(
        objc::send<Ref<Object>>(objc::alloc<UICollectionViewFlowLayout>(), msg::init));
  }

  UICollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
  void setScrollDirection(UICollectionViewScrollDirection direction) { scrollDirection_ = direction; }
  UIEdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(UIEdgeInsets insets) { sectionInset_ = insets; }
  CGFloat minimumInteritemSpacing() const { return interitemSpacing_; }
  void setMinimumInteritemSpacing(CGFloat spacing) { interitemSpacing_ = spacing; }
  CGFloat minimumLineSpacing() const { return lineSpacing_; }
  void setMinimumLineSpacing(CGFloat spacing) { lineSpacing_ = spacing; }
  CGSize itemSize() const { return itemSize_; }
  void setItemSize(CGSize size) { itemSize_ = size; }

  static objc::ClassDefinition definition();

 private:
  NSInteger scrollDirectionValue() const { return scrollDirection_; }
  void setScrollDirectionValue(NSInteger direction) {
    scrollDirection_ = UICollectionViewScrollDirection(direction);
  }

  UICollectionViewScrollDirection scrollDirection_ = UICollectionViewScrollDirectionVertical;
  UIEdgeInsets sectionInset_{};
  CGFloat interitemSpacing_ = 10;
  CGFloat lineSpacing_ = 10;
  CGSize itemSize_{50, 50};
};

class UICollectionViewCell : public UIView {
 public:
  static constexpr const char* kClassName = "UICollectionViewCell";

  // The view a cell's content goes in, filling the cell; made at initialisation.
  Ref<UIView> contentView() { return objc::send<Ref<UIView>>(this, msg::contentView); }
  Ref<NSString> reuseIdentifier() const { return reuseIdentifier_; }
  // Sent when the collection view hands the cell out again from its reuse pool.
  void prepareForReuse() { objc::send<void>(this, msg::prepareForReuse); }

  UICollectionViewCell();
  ~UICollectionViewCell() override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithFrameImpl(CGRect frame);
  Ref<UIView> contentViewImpl() const { return contentView_; }
  void setFrameImpl(CGRect frame);
  void prepareForReuseImpl() {}

 private:
  friend class UICollectionView;
  Ref<UIView> contentView_;
  Ref<NSString> reuseIdentifier_;
};

class UICollectionView : public UIView {
 public:
  static constexpr const char* kClassName = "UICollectionView";

  // `[[UICollectionView alloc] initWithFrame:collectionViewLayout:]`.
  static Ref<UICollectionView> make(CGRect frame, UICollectionViewLayout* layout);

  Ref<UICollectionViewLayout> collectionViewLayout() const { return layout_; }
  Ref<Object> delegate() const { return delegate_.lock(); }
  void setDelegate(Object* delegate) { objc::send<void>(this, msg::setDelegate, delegate); }
  Ref<Object> dataSource() const { return dataSource_.lock(); }
  void setDataSource(Object* dataSource) { objc::send<void>(this, msg::setDataSource, dataSource); }

  // `registerClass:forCellWithReuseIdentifier:`; a class that is not a UICollectionViewCell is refused.
  void registerClass(Class* cellClass, const NSString* identifier) {
    objc::send<void>(this, msg::registerClass_forCellWithReuseIdentifier, cellClass, sendable(identifier));
  }
  // A pooled cell of that identifier (after `prepareForReuse`), else a new one of the registered
  // class; asking for an identifier never registered stops, as the platform raises.
  Ref<UICollectionViewCell> dequeueReusableCell(const NSString* identifier, const NSIndexPath* indexPath) {
    return objc::send<Ref<UICollectionViewCell>>(this,
                                                 msg::dequeueReusableCellWithReuseIdentifier_forIndexPath,
                                                 sendable(identifier), sendable(indexPath));
  }

  // Marks every item for asking again at the next layout.
  void reloadData() { objc::send<void>(this, msg::reloadData); }
  NSInteger numberOfSections();
  NSInteger numberOfItemsInSection(NSInteger section);

  // Asks the data source for the items now, lays them out and makes cells for the visible ones.
  void layoutItems();
  // The laid-out cell of an item while it is visible, else nil (`cellForItemAtIndexPath:`).
  Ref<UICollectionViewCell> cellForItemAtIndexPath(const NSIndexPath* indexPath) {
    return objc::send<Ref<UICollectionViewCell>>(this, msg::cellForItemAtIndexPath, sendable(indexPath));
  }
  // The visible cells, in item order.
  std::vector<Ref<UICollectionViewCell>> visibleCells();
  // Where an item stands, from the last layout; a zero rect for an item there is not.
  CGRect frameForItem(const NSIndexPath* indexPath);
  CGSize contentSize();

  CGPoint contentOffset() const { return contentOffset_; }
  // Scrolls (within the content); the cells of the items brought into view are asked for.
  void setContentOffset(CGPoint offset);
  // Scrolls just enough for the item to be wholly visible, when it is not.
  void scrollToItem(const NSIndexPath* indexPath);

  // A person taps an item: the delegate hears `collectionView:didSelectItemAtIndexPath:`.
  void simulateSelectItem(NSIndexPath* indexPath);

  UICollectionView();
  ~UICollectionView() override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithFrameLayoutImpl(CGRect frame, UICollectionViewLayout* layout);
  void setDelegateImpl(Object* delegate) { delegate_ = delegate; }
  void setDataSourceImpl(Object* dataSource) { dataSource_ = dataSource; }
  void registerClassImpl(Class* cellClass, const NSString* identifier);
  Ref<UICollectionViewCell> dequeueImpl(const NSString* identifier, const NSIndexPath* indexPath);
  void setFrameImpl(CGRect frame);
  void reloadDataImpl();
  void layoutSubviewsImpl();
  Ref<UICollectionViewCell> cellForItemImpl(const NSIndexPath* indexPath);

 private:
  struct Item {
    Ref<NSIndexPath> indexPath;
    CGRect frame;
    Ref<UICollectionViewCell> cell;  // while visible
  };
  void computeFrames();
  void showVisibleCells();
  CGRect visibleRect();
  Item* itemAt(const NSIndexPath* indexPath);

  Ref<UICollectionViewLayout> layout_;
  Weak<Object> delegate_;
  Weak<Object> dataSource_;
  std::map<std::string, Class*> registered_;
  std::map<std::string, std::vector<Ref<UICollectionViewCell>>> reusePool_;
  std::vector<Item> items_;
  CGSize contentSize_{};
  CGPoint contentOffset_{};
  bool needsReload_ = true;
  bool layingOut_ = false;
};

}  // namespace uikit
