// UITableView: rows asked of a weak data source and delegate, all through send, so a subclass of
// the asking framework or a hook takes part. What the data source and delegate answer, with the
// exact signatures they must register (NSInteger is `long`):
//
//   numberOfSectionsInTableView:                  NSInteger (UITableView*)        optional, else 1
//   tableView:numberOfRowsInSection:              NSInteger (UITableView*, NSInteger)
//   tableView:titleForHeaderInSection:            Ref<NSString> (UITableView*, NSInteger)   optional
//   tableView:titleForFooterInSection:            Ref<NSString> (UITableView*, NSInteger)   optional
//   tableView:cellForRowAtIndexPath:              Ref<UITableViewCell> (UITableView*, NSIndexPath*)
//   tableView:willDisplayCell:forRowAtIndexPath:  void (UITableView*, UITableViewCell*, NSIndexPath*)
//   optional tableView:didSelectRowAtIndexPath:            void (UITableView*, NSIndexPath*)        optional
//
// There is no scrolling: every row is visible. Laying out asks for each row's cell, sets its
// separator from `separatorStyle` (asked through send) with `_setSeparatorHidden:`, tells the
// delegate it will display the cell, and lays the cell out (`layoutSubviews` through send).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/uikit/index_path.h"
#include "platform/uikit/table_view_cell.h"

namespace uikit {

enum UITableViewStyle : NSInteger {
  UITableViewStylePlain = 0,
  UITableViewStyleGrouped = 1,
};

enum UITableViewCellSeparatorStyle : NSInteger {
  UITableViewCellSeparatorStyleNone = 0,
  UITableViewCellSeparatorStyleSingleLine = 1,
  UITableViewCellSeparatorStyleSingleLineEtched = 2,
};

enum UITableViewRowAnimation : NSInteger {
  UITableViewRowAnimationFade = 0,
  UITableViewRowAnimationNone = 5,
  UITableViewRowAnimationAutomatic = 100,
};

// One section as last laid out.
struct TableSection {
  Ref<NSString> header;
  Ref<NSString> footer;
  std::vector<Ref<UITableViewCell>> cells;
};

class UITableView : public UIView {
 public:
  static constexpr const char* kClassName = "UITableView";

  // `[[UITableView alloc] initWithFrame:style:]`.
  static Ref<UITableView> make(CGRect frame, UITableViewStyle style);

  UITableViewStyle style() const { return style_; }
  Ref<Object> delegate() const { return delegate_.lock(); }
  void setDelegate(Object* delegate) { objc::send<void>(this, msg::setDelegate, delegate); }
  Ref<Object> dataSource() const { return dataSource_.lock(); }
  void setDataSource(Object* dataSource) { objc::send<void>(this, msg::setDataSource, dataSource); }
  CGFloat rowHeight() const { return rowHeight_; }
  void setRowHeight(CGFloat height) { rowHeight_ = height; }
  CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
  void setEstimatedRowHeight(CGFloat height) { estimatedRowHeight_ = height; }

  // Registered as `NSInteger ()` and `void (NSInteger)`: the signatures a hook must have.
  UITableViewCellSeparatorStyle separatorStyle() {
    return UITableViewCellSeparatorStyle(objc::send<NSInteger>(this, msg::separatorStyle));
  }
  void setSeparatorStyle(UITableViewCellSeparatorStyle style) {
    objc::send<void>(this, msg::setSeparatorStyle, NSInteger{style});
  }

  // Marks every row for asking again at the next layout; the cells shown go to the reuse pool.
  void reloadData() { objc::send<void>(this, msg::reloadData); }
  // Row and section changes: the table asks its data source again at the next layout.
  void insertRowsAtIndexPaths(NSArray* indexPaths, UITableViewRowAnimation animation) {
    objc::send<void>(this, msg::insertRowsAtIndexPaths_withRowAnimation, indexPaths, NSInteger{animation});
  }
  void deleteRowsAtIndexPaths(NSArray* indexPaths, UITableViewRowAnimation animation) {
    objc::send<void>(this, msg::deleteRowsAtIndexPaths_withRowAnimation, indexPaths, NSInteger{animation});
  }
  void reloadRowsAtIndexPaths(NSArray* indexPaths, UITableViewRowAnimation animation) {
    objc::send<void>(this, msg::reloadRowsAtIndexPaths_withRowAnimation, indexPaths, NSInteger{animation});
  }
  void beginUpdates() {}
  void endUpdates() { reloadData(); }

  // Asked of the data source now.
  NSInteger numberOfSections();
  NSInteger numberOfRowsInSection(NSInteger section);

  // Asks for every row's cell now and lays the rows out.
  const std::vector<TableSection>& layoutRows();
  // The rows as last laid out, laying them out first when they were marked for asking again.
  const std::vector<TableSection>& visibleSections();
  // The laid-out cell of a row, or nil (`cellForRowAtIndexPath:`, through send).
  Ref<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath* indexPath);
  Ref<NSIndexPath> indexPathForCell(const UITableViewCell* cell);
  // A cell of that reuse identifier from the pool (after `prepareForReuse`), or nil.
  Ref<UITableViewCell> dequeueReusableCellWithIdentifier(const NSString* identifier) {
    return objc::send<Ref<UITableViewCell>>(this, msg::dequeueReusableCellWithIdentifier,
                                            sendable(identifier));
  }

  // A person taps a row: it becomes the selected row and the delegate hears
  // `tableView:didSelectRowAtIndexPath:`.
  void simulateSelectRow(NSIndexPath* indexPath);
  Ref<NSIndexPath> indexPathForSelectedRow() const { return selected_; }
  void deselectRowAtIndexPath(const NSIndexPath* indexPath, bool animated) {
    objc::send<void>(this, msg::deselectRowAtIndexPath_animated, sendable(indexPath), animated);
  }

  UITableView();
  ~UITableView() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithFrameStyleImpl(CGRect frame, NSInteger style);
  void setDelegateImpl(Object* delegate) { delegate_ = delegate; }
  void setDataSourceImpl(Object* dataSource) { dataSource_ = dataSource; }
  NSInteger separatorStyleImpl() const { return separatorStyle_; }
  void setSeparatorStyleImpl(NSInteger style) { separatorStyle_ = UITableViewCellSeparatorStyle(style); }
  void reloadDataImpl();
  void rowsChangedImpl(NSArray* indexPaths, NSInteger animation);
  void layoutSubviewsImpl();
  Ref<UITableViewCell> cellForRowImpl(const NSIndexPath* indexPath);
  Ref<UITableViewCell> dequeueImpl(const NSString* identifier);
  void deselectImpl(const NSIndexPath* indexPath, bool animated);

 private:
  void recycleShownCells();
  UITableViewStyle style_ = UITableViewStylePlain;
  Weak<Object> delegate_;
  Weak<Object> dataSource_;
  CGFloat rowHeight_ = 44;
  CGFloat estimatedRowHeight_ = 0;
  UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyleSingleLine;
  bool needsReload_ = true;
  bool layingOut_ = false;
  std::vector<TableSection> sections_;
  std::map<std::string, std::vector<Ref<UITableViewCell>>> reusePool_;
  Ref<NSIndexPath> selected_;
};

}  // namespace uikit
