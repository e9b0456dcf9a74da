#include "settings/bundle.h"

#include <span>

#include "platform/device/process.h"
#include "platform/foundation/embedded_file.h"
#include "platform/objc/runtime.h"
#include "platform/preferences/bundle_registry.h"
#include "settings/pages/page_list.h"
#include "settings/shell/backdrop_picker.h"
#include "settings/shell/base_list_controller.h"
#include "settings/shell/color_cell.h"
#include "settings/shell/color_swatch.h"
#include "settings/shell/list_items.h"
#include "settings/shell/list_items_controller.h"
#include "settings/shell/localizer.h"
#include "settings/shell/page_pattern.h"
#include "settings/shell/root_list_controller.h"
#include "settings/shell/slider_cell.h"
#include "settings/shell/stepper_cell.h"

// The bundle's files (Info.plist, strings table, images), generated from settings/resources.
std::span<const foundation::EmbeddedFile> velumoBundleResources();

namespace velumo {

namespace {

// Every class of the bundle, superclasses first.
void registerClasses(objc::Runtime& runtime) {
  runtime.addClasses({
      TKVLUListItems::definition(),
      TKVelumoLocalizer::definition(),
      TKVelumoListController::definition(),
      TKVelumoListItemsController::definition(),
      TKVelumoBackdropPickerCollectionViewCell::definition(),
      TKVelumoBackdropPickerCollectionView::definition(),
      TKVelumoBackdropPickerViewController::definition(),
      TKVelumoSliderCell::definition(),
      TKVelumoStepperCell::definition(),
      TKVelumoColorPreviewTableCell::definition(),
      VelumoListController::definition(),
      TKVelumoAreaListController::definition(),
  });
  runtime.addClasses(pages::definitions());
  // Every page derives from the base page, so its row lists are found in this bundle.
  preferences::registerBundleForClass(runtime.classNamed(TKVelumoListController::kClassName), kBundlePath);
  // The bundle's one exported function.
  if (device::Process* process = device::Process::current())
    process->exportSymbol("accessoryImageForColor", &accessoryImageForColor);
}

}  // namespace

device::BundleImage velumoBundle() {
  return {kBundlePath, &registerClasses, velumoBundleResources()};
}

}  // namespace velumo
