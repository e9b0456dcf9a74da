// Control Center: appearance and behaviour; turning toggle colouring off or on also tells
// the toggles to redraw.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace control_center_page {
namespace names = store::notification;

// Four titles serve sections 0 to 3, and the last two sections hold one row each.
constexpr const char* kHeaders[] = {"Appearance", "Behaviour", "Darkening View", "Platter Background"};

// The toggle colouring row, tag 3, is the only one with a further post. Its plain notification
// carries neither the tag nor the switch's position, so a receiver learns that something changed
// but not the new value. Tags continue across sections, so section 1 starts at 4 and section 3
// holds tag 7.
constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Use Custom Blur Stength", tag(1), store::key::kUsesCustomCCBlurStength),
    switchRow(section(0), "Disable on Lockscreen", tag(2), store::key::kDisableCCOnLockScreen),
    switchRow(section(0), "Disable Toggle Coloring", tag(3), store::key::kDisableToggleColors,
              notifyPost(names::kCCToggles)),
    switchRow(section(1), "Show On First Swipe", tag(4), store::key::kControlCenterFirstSwipe),
    switchRow(section(1), "Use Old Bounce", tag(5), store::key::kUsingOldCCBounce),
    switchRow(section(2), "Replace With Blur", tag(6), store::key::kUserRequestsSereval),
    switchRow(section(3), "Use Custom Color", tag(7), store::key::kUseCustomCCBackgroundColor),
};

constexpr QuickEditPageDescription kPage{entry::controlCenter, store::kControlCenterDefaults, kHeaders,
                                         kRows};

}  // namespace control_center_page

// The page class comes entirely from the constant description, with no code of its own here.
objc::ClassDefinition controlCenter() {
  return quickEditPageDefinition<control_center_page::kPage>();
}

}  // namespace velumo_qe::pages
