// The UIKit classes every UIKit process registers after Foundation's, superclasses first.
#include "platform/uikit/uikit.h"

namespace uikit {

// Each definition names its superclass by a string, so a new class goes below the one its
// definition names. UIView names "UIResponder" and UIToolbar names "UIView", hence UIResponder,
// then UIView, then UIToolbar; UITextField likewise follows UIControl, its C++ base. Between
// classes where neither descends from the other, this rule sets no order.
std::vector<objc::ClassDefinition> uikitClasses() {
  // The list is built anew on each call. The elements of a braced list are copied into the vector,
  // so ClassDefinition has to stay copyable.
  return {
      UIScreen::definition(),
      UIDevice::definition(),
      UIColor::definition(),
      UIFont::definition(),
      UIImage::definition(),
      CALayer::definition(),
      NSIndexPath::definition(),
      UIAppearance::definition(),
      UIGestureRecognizer::definition(),
      UITapGestureRecognizer::definition(),
      UIResponder::definition(),
      NSLayoutConstraint::definition(),
      UIView::definition(),
      UIWindow::definition(),
      UILabel::definition(),
      UIImageView::definition(),
      UIControl::definition(),
      UIButton::definition(),
      UISwitch::definition(),
      UISlider::definition(),
      UIStepper::definition(),
      UITextField::definition(),
      UITableViewCell::definition(),
      UITableView::definition(),
      UICollectionViewLayout::definition(),
      UICollectionViewFlowLayout::definition(),
      UICollectionViewCell::definition(),
      UICollectionView::definition(),
      _UIBackdropView::definition(),
      UIViewController::definition(),
      UINavigationController::definition(),
      UIAlertController::definition(),
      UIAlertAction::definition(),
      UIAlertView::definition(),
      UIToolbar::definition(),
      UIPopoverPresentationController::definition(),
      UINavigationItem::definition(),
      UIBarButtonItem::definition(),
      UIStatusBarForegroundStyleAttributes::definition(),
      _UIExpandingGlyphsView::definition(),
      UIStatusBarServiceItemView::definition(),
      UIStatusBarTimeItemView::definition(),
      UIStatusBar::definition(),
      UITouch::definition(),
      UIEvent::definition(),
      UIKeyboardLayoutStar::definition(),
      _UITapticEngine::definition(),
  };
}

}  // namespace uikit
