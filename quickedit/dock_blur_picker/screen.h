// The dock blur style picker: a screen of the Quick Edit window holding the grid. A tapped tile's
// style is stored as the dock's blur style (`store::key::kDockBackgroundStyle`) and announced on both
// centres; the screen stays open.
#pragma once

#include <vector>

#include "platform/uikit/view_controller.h"
#include "quickedit/dock_blur_picker/grid.h"

namespace velumo_qe {

class VelumoDockBlurPickerViewController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "VelumoDockBlurPickerViewController";

  Ref<VelumoDockBlurPickerCollectionView> backdropCollectionView() const { return backdropCollectionView_; }

  VelumoDockBlurPickerViewController();
  ~VelumoDockBlurPickerViewController() override;
  static objc::ClassDefinition definition();

 protected:
  void viewDidLoadImpl();
  void tappedOnCellWithStyleImpl(int style);

 private:
  Ref<VelumoDockBlurPickerCollectionView> backdropCollectionView_;
};

// The picker's classes, tile and grid before the screen.
std::vector<objc::ClassDefinition> dockBlurPickerClasses();

}  // namespace velumo_qe
