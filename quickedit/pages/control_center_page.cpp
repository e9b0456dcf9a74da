// Control Center: appearance and behaviour; turning toggle colouring off or on also tells
// the toggles to redraw.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Appearance", "Behaviour", "Darkening View", "Platter Background"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Use Custom Blur Stength", 1, "usesCustomCCBlurStength"),
    switchRow(0, "Disable on Lockscreen", 2, "disableCCOnLockScreen"),
    switchRow(0, "Disable Toggle Coloring", 3, "disableToggleColors", notifyPost(names::kCCToggles)),
    switchRow(1, "Show On First Swipe", 4, "controlCenterFirstSwipe"),
    switchRow(1, "Use Old Bounce", 5, "usingOldCCBounce"),
    switchRow(2, "Replace With Blur", 6, "userRequestsSereval"),
    switchRow(3, "Use Custom Color", 7, "useCustomCCBackgroundColor"),
};

constexpr QuickEditPageDescription kPage{"VelumoControlCenterViewController", "Control Center",
                                         store::kControlCenterDefaults, kHeaders, kRows};

}  // namespace

objc::ClassDefinition controlCenterPage() {
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
