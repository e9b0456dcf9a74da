/*
 * Finds a collection view in a view tree and reads or taps its items by the text they show. Only
 * visible items have cells, so the walk scrolls to one item after another and leaves the view at
 * the last one visited.
 */
#include "platform/uikit/collection_inspector.h"

#include "platform/uikit/label.h"

namespace uikit {

namespace {

// Searches depth first, the view before its children; a label with no text does not end the
// search.
std::string firstLabelText(UIView* view) {
  if (auto* label = dynamic_cast<UILabel*>(view))
    if (Ref<NSString> text = label->text(); text && !text->utf8().empty()) return text->utf8();
  for (const Ref<UIView>& child : view->subviews())
    if (std::string text = firstLabelText(child); !text.empty()) return text;
  return {};
}

// Calls `visit(indexPath, text)` for each item in order until it answers true.
template <class F>
bool eachItem(UICollectionView* view, F&& visit) {
  view->layoutItems();
  const NSInteger sections = view->numberOfSections();
  for (NSInteger s = 0; s < sections; ++s) {
    const NSInteger count = view->numberOfItemsInSection(s);
    for (NSInteger i = 0; i < count; ++i) {
      Ref<NSIndexPath> indexPath = NSIndexPath::indexPathForRow(i, s);
      view->scrollToItem(indexPath);
      Ref<UICollectionViewCell> cell = view->cellForItemAtIndexPath(indexPath);
      // An item without a cell is reported with empty text rather than skipped, so the collected
      // texts keep one entry per item.
      if (visit(indexPath.get(), cell ? firstLabelText(cell) : std::string())) return true;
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

std::vector<std::string> shownItemTexts(UICollectionView* view) {
  std::vector<std::string> texts;
  if (view)
    eachItem(view, [&](NSIndexPath*, const std::string& text) {
      texts.push_back(text);
      return false;
    });
  return texts;
}

bool tapItemShowing(UICollectionView* view, std::string_view text) {
  if (!view) return false;
  // The delegate may let go of the view when it hears of the tap, while the walk is still on the
  // stack.
  Ref<UICollectionView> keep(view);
  return eachItem(view, [&](NSIndexPath* indexPath, const std::string& shown) {
    // The whole text must match, and of several equal items the first is tapped, since answering
    // true ends the walk.
    if (shown != text) return false;
    view->simulateSelectItem(indexPath);
    return true;
  });
}

}  // namespace uikit
