// Lockscreen: the unlock text, the camera page, date and time, page behaviour and the passcode
// page. Turning the camera page off or on also tells the lock screen to update its camera app.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace lockscreen_page {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Press Home To Unlock", "Camera Page", "Date & Time", "Page Behaviour",
                                    "Passcode Page Appearance"};

constexpr QuickEditRow kRows[] = {
    // The manager answers this one under another name (store::key::kRenamedGetters).
    switchRow(section(0), "Use Custom Text", tag(1), store::key::kUseCustomActionText),
    switchRow(section(0), "Show Immediately", tag(2), store::key::kShowCallToActionImmediatly),
    switchRow(section(1), "Use Custom App", tag(3), store::key::kUserRequestsCustomCameraApp),
    switchRow(section(2), "Hide Date/Time", tag(4), store::key::kDisableLSDateTime),
    switchRow(section(3), "Disable Camera Page", tag(5), store::key::kDisableCameraPage,
              notifyPost(names::kCameraAppUpdate)),
    switchRow(section(3), "Disable Page Dots", tag(6), store::key::kDisableLSPageDots),
    switchRow(section(3), "Disable Today Page", tag(7), store::key::kDisableLSTodayPage),
    switchRow(section(3), "Time in Status Bar", tag(8), store::key::kShowTimeInLSStatusBar),
    switchRow(section(4), "Disable Blur", tag(9), store::key::kDisableLSPSBlur),
    switchRow(section(4), "Disable Blur Darkening", tag(10), store::key::kDisableLSPSBlurDarkening),
    switchRow(section(4), "Hide Cancel Button", tag(11), store::key::kHideCancelButton),
    switchRow(section(4), "Hide Emergency Button", tag(12), store::key::kHideEmergencyButton),
};

constexpr QuickEditPageDescription kPage{entry::lockscreen, store::kLockScreenDefaults, kHeaders, kRows};

}  // namespace lockscreen_page

objc::ClassDefinition lockscreen() {
  return quickEditPageDefinition<lockscreen_page::kPage>();
}

}  // namespace velumo_qe::pages
