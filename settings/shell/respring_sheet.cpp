/*
 * Builds a two-button action sheet and presents it from the page's navigation controller, so the
 * page must already be on a navigation stack. Nothing is posted until the destructive button is
 * tapped; the cancel button has no handler and merely dismisses the sheet.
 */
#include "settings/shell/respring_sheet.h"

#include "platform/corefoundation/notification_functions.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/navigation_item.h"
#include "settings/shell/localizer.h"
#include "store/names.h"

namespace velumo {

using objc::Ref;
using uikit::UIAlertAction;
using uikit::UIAlertController;

void presentRespringSheet(uikit::UIViewController* page) {
  Ref<UIAlertController> sheet = UIAlertController::alertControllerWithTitle(
      localized("Are You Sure?"), localized("Respring Confirmation"),
      uikit::UIAlertControllerStyleActionSheet);
  Ref<UIAlertAction> cancel =
      UIAlertAction::actionWithTitle(localized("Not Right Now"), uikit::UIAlertActionStyleCancel, nullptr);
  Ref<UIAlertAction> respring = UIAlertAction::actionWithTitle(
      localized("Respring"), uikit::UIAlertActionStyleDestructive, [](UIAlertAction*) {
        // Delivered when convenient: the only post of the system that is not immediate.
        corefoundation::CFNotificationCenterPostNotification(
            corefoundation::CFNotificationCenterGetDarwinNotifyCenter(),
            foundation::NSString::make(store::notification::kRespring), nullptr, nullptr, false);
      });
  sheet->addAction(cancel);
  sheet->addAction(respring);
  // Where the sheet appears as a popover, as on iPad, UIKit raises an exception if it has no
  // anchor, so this has to happen before presenting. The anchor is the page's right bar button,
  // which the page must have installed by then.
  if (Ref<uikit::UIPopoverPresentationController> popover = sheet->popoverPresentationController()) {
    popover->setBarButtonItem(page->navigationItem()->rightBarButtonItem());
    popover->setPermittedArrowDirections(uikit::UIPopoverArrowDirectionAny);
  }
  page->navigationController()->presentViewController(sheet, true, nullptr);
}

}  // namespace velumo
