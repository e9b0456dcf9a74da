// Control Center: appearance and behaviour; turning toggle colouring off or on also tells
// the toggles to redraw.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace control_center_page {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Appearance", "Behaviour", "Darkening View", "Platter Background"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Use Custom Blur Stength", 1, store::key::kUsesCustomCCBlurStength),
    switchRow(0, "Disable on Lockscreen", 2, store::key::kDisableCCOnLockScreen),
    switchRow(0, "Disable Toggle Coloring", 3, store::key::kDisableToggleColors,
              notifyPost(names::kCCToggles)),
    switchRow(1, "Show On First Swipe", 4, store::key::kControlCenterFirstSwipe),
    switchRow(1, "Use Old Bounce", 5, store::key::kUsingOldCCBounce),
    switchRow(2, "Replace With Blur", 6, store::key::kUserRequestsSereval),
    switchRow(3, "Use Custom Color", 7, store::key::kUseCustomCCBackgroundColor),
};

constexpr QuickEditPageDescription kPage{"VelumoControlCenterViewController", "Control Center",
                                         store::kControlCenterDefaults, kHeaders, kRows};

}  // namespace control_center_page

objc::ClassDefinition controlCenterPage() {
  using namespace control_center_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
