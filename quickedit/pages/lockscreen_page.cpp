// Lockscreen: the unlock text, the camera page, date and time, page behaviour and the passcode
// page. Turning the camera page off or on also tells the lock screen to update its camera app.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace lockscreen_page {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Press Home To Unlock", "Camera Page", "Date & Time", "Page Behaviour",
                                    "Passcode Page Appearance"};

constexpr QuickEditRow kRows[] = {
    // The manager names the one getter that differs from its key.
    switchRow(0, "Use Custom Text", 1, store::key::kUseCustomActionText).getter("useCustomCallToAction"),
    switchRow(0, "Show Immediately", 2, store::key::kShowCallToActionImmediatly),
    switchRow(1, "Use Custom App", 3, store::key::kUserRequestsCustomCameraApp),
    switchRow(2, "Hide Date/Time", 4, store::key::kDisableLSDateTime),
    switchRow(3, "Disable Camera Page", 5, store::key::kDisableCameraPage,
              notifyPost(names::kCameraAppUpdate)),
    switchRow(3, "Disable Page Dots", 6, store::key::kDisableLSPageDots),
    switchRow(3, "Disable Today Page", 7, store::key::kDisableLSTodayPage),
    switchRow(3, "Time in Status Bar", 8, store::key::kShowTimeInLSStatusBar),
    switchRow(4, "Disable Blur", 9, store::key::kDisableLSPSBlur),
    switchRow(4, "Disable Blur Darkening", 10, store::key::kDisableLSPSBlurDarkening),
    switchRow(4, "Hide Cancel Button", 11, store::key::kHideCancelButton),
    switchRow(4, "Hide Emergency Button", 12, store::key::kHideEmergencyButton),
};

constexpr QuickEditPageDescription kPage{"VelumoLockscreenViewController", "Lockscreen",
                                         store::kLockScreenDefaults, kHeaders, kRows};

}  // namespace lockscreen_page

objc::ClassDefinition lockscreenPage() {
  using namespace lockscreen_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
