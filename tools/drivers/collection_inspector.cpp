/*
 * Searches a view tree for a collection view, then walks its items to read what their cells show
 * or to tap one. Listing and tapping share the same walk, which lays the grid out, scrolls to an
 * item and hands its cell to a callback. Both also take an item's text from the same search, so a
 * text that was listed can be used to tap.
 */
#include "tools/drivers/collection_inspector.h"

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"

namespace drivers {

// The driver reads the framework's own views and cells.
using namespace uikit;

namespace {

// Looks at the view itself, then at its children in order. A label with nil or empty text does not
// end the search, so "" means that no label in the subtree has text.
std::string firstLabelText(UIView* view) {
  if (auto* label = dynamic_cast<UILabel*>(view))
    if (Ref<NSString> text = label->text(); text && !text->utf8().empty()) return text->utf8();
  for (const Ref<UIView>& child : view->subviews())
    if (std::string text = firstLabelText(child); !text.empty()) return text;
  return {};
}

bool showsImage(UIView* view) {
  if (auto* imageView = dynamic_cast<UIImageView*>(view); imageView && imageView->image()) return true;
  for (const Ref<UIView>& child : view->subviews())
    if (showsImage(child)) return true;
  return false;
}

// Calls `visit(indexPath, cell)` for each item in order until it answers true; the cell may be nil.
template <class F>
bool eachItem(UICollectionView* view, F&& visit) {
  // As a person sees it: after the layout pass that sizes a grid laid out by constraints.
  if (Ref<UIView> holder = view->superview()) holder->layoutIfNeeded();
  // Follows the holder's layout, so that the items are placed in the size that pass gave the grid.
  view->layoutItems();
  const NSInteger sections = view->numberOfSections();
  for (NSInteger s = 0; s < sections; ++s) {
    const NSInteger count = view->numberOfItemsInSection(s);
    for (NSInteger i = 0; i < count; ++i) {
      Ref<NSIndexPath> indexPath = NSIndexPath::indexPathForRow(i, s);
      // UIKit gives no cell for an item that is off screen, so the scroll has to come before the
      // cell is asked for.
      view->scrollToItem(indexPath);
      Ref<UICollectionViewCell> cell = view->cellForItemAtIndexPath(indexPath);
      // The visitor gets plain pointers that the two Refs above keep alive only for this turn of
      // the loop.
      if (visit(indexPath.get(), cell.get())) return true;
    }
  }
  return false;
}

}  // namespace

Ref<UICollectionView> findCollectionView(UIView* view) {
  if (!view) return nullptr;
  if (auto* found = dynamic_cast<UICollectionView*>(view)) return Ref<UICollectionView>(found);
  for (const Ref<UIView>& child : view->subviews())
    if (Ref<UICollectionView> found = findCollectionView(child)) return found;
  return nullptr;
}

std::vector<ShownItem> shownItems(UICollectionView* view) {
  std::vector<ShownItem> items;
  if (view)
    eachItem(view, [&](NSIndexPath* indexPath, UICollectionViewCell* cell) {
      // An item without a cell still gets an entry, with no text and no image, so positions stay
      // in step with the items: with sections of 2 and 3 items, item 1 of section 1 is entry 3.
      items.push_back({cell ? firstLabelText(cell) : std::string(), view->frameForItem(indexPath),
                       cell && showsImage(cell)});
      return false;
    });
  return items;
}

std::vector<std::string> shownItemTexts(UICollectionView* view) {
  std::vector<std::string> texts;
  for (ShownItem& item : shownItems(view)) texts.push_back(std::move(item.text));
  return texts;
}

bool tapItemShowing(UICollectionView* view, std::string_view text) {
  if (!view) return false;
  Ref<UICollectionView> keep(view);
  // The text must match in full. Answering true after the tap ends the walk, so a later item with
  // the same text is not tapped.
  return eachItem(view, [&](NSIndexPath* indexPath, UICollectionViewCell* cell) {
    if (!cell || firstLabelText(cell) != text) return false;
    view->simulateSelectItem(indexPath);
    return true;
  });
}

}  // namespace drivers
