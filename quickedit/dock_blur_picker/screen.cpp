/*
 * Shows the grid of dock blur styles and turns a tapped tile into a stored setting. Loading the
 * view creates the grid, makes this controller its selection delegate and stretches it over the
 * root view. A tap comes back as a style number, which goes to the store together with a callback
 * that tells listeners about the change. The class list at the end supplies the runtime
 * definitions that the library's constructor registers.
 */
#include "quickedit/dock_blur_picker/screen.h"

#include "platform/uikit/color.h"
#include "quickedit/constraints.h"
#include "quickedit/dock_blur_picker/tile.h"
#include "quickedit/pages/further_posts.h"
#include "quickedit/pages/messages.h"
#include "store/keys.h"
#include "store/write.h"

namespace velumo_qe {

using foundation::NSNumber;

VelumoDockBlurPickerViewController::VelumoDockBlurPickerViewController() = default;
VelumoDockBlurPickerViewController::~VelumoDockBlurPickerViewController() = default;

void VelumoDockBlurPickerViewController::viewDidLoadImpl() {
  objc::sendSuper<void>(objc::classOf<VelumoDockBlurPickerViewController>(), this, msg::viewDidLoad);
  setTitle(foundation::NSString::make("Pick A Style"));
  const Ref<uikit::UIView> root = view();
  root->setBackgroundColor(uikit::UIColor::whiteColor());
  backdropCollectionView_ = objc::ref_cast<VelumoDockBlurPickerCollectionView>(
      objc::send<Ref<objc::Object>>(objc::alloc<VelumoDockBlurPickerCollectionView>(), msg::init));
  backdropCollectionView_->setSelectionDelegate(this);
  backdropCollectionView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The grid joins the root view before the edges are pinned, because constraints between two
  // views need a common ancestor when they are activated. Autoresizing translation is already off,
  // so no generated constraints compete with the pinned edges.
  root->addSubview(backdropCollectionView_);
  pinEdges(root.get(), backdropCollectionView_.get());
}

// Tapping style 12 writes the number 12 under the dictionary and key held by kStyle; the callback
// then posts the plain settings notification and a distributed one carrying 12 under kStyleKey.
// The callback captures the style by value and builds its own NSNumber, so it needs neither this
// controller nor the temporary passed to the store.
void VelumoDockBlurPickerViewController::tappedOnCellWithStyleImpl(int style) {
  constexpr store::StoreKey kStyle = store::key::kDockBackgroundStyle;
  store::writeValue(kStyle.dictionary, kStyle.key, NSNumber::numberWithInt(style).get(), [style] {
    postSettingsChanged();
    postDistributed(store::notification::kDockQE,
                    {{store::notification::kStyleKey, NSNumber::numberWithInt(style)}});
  });
}

objc::ClassDefinition VelumoDockBlurPickerViewController::definition() {
  using C = VelumoDockBlurPickerViewController;
  using objc::method;
  return {kClassName,
          uikit::UIViewController::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::viewDidLoadImpl>(msg::viewDidLoad),
              method<&C::tappedOnCellWithStyleImpl>(msg::tappedOnCellWithStyle),
          },
          {}};
}

std::vector<objc::ClassDefinition> dockBlurPickerClasses() {
  return {VelumoDockBlurPickerCollectionViewCell::definition(),
          VelumoDockBlurPickerCollectionView::definition(), VelumoDockBlurPickerViewController::definition()};
}

}  // namespace velumo_qe
