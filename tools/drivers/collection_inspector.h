// What a collection view shows and a person's tap on it, for the command-line device and for tests.
// An item is known by the text its cell shows (the first label with text in the cell); each item
// is scrolled into view before its cell is read, as a person would scroll to see it, once the view
// that holds the collection view has been laid out. A driver, not part of UIKit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/uikit/collection_view.h"

namespace drivers {

using coregraphics::CGRect;
using objc::Ref;
using uikit::UICollectionView;
using uikit::UIView;

// The first collection view in the subtree of `view` (itself included), depth first, or nil.
Ref<UICollectionView> findCollectionView(UIView* view);
// An item as a person sees it: the text its cell shows, the cell's frame in the grid's content and
// whether an image view in the cell shows an image.
struct ShownItem {
  std::string text;
  CGRect frame;
  bool image = false;
};
std::vector<ShownItem> shownItems(UICollectionView* view);
// The text each item's cell shows, in item order.
std::vector<std::string> shownItemTexts(UICollectionView* view);
// Scrolls to the first item whose cell shows `text` and taps it; false when there is none.
bool tapItemShowing(UICollectionView* view, std::string_view text);

}  // namespace drivers
