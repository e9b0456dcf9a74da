// App Switcher: the side pop and the switcher cards.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace app_switcher_page {

// Section numbers in the rows index these two titles, so a new title in front would shift every
// row's heading.
constexpr const char* kHeaders[] = {"Force Touch", "Switcher Cards"};

// Tags run from 1 to 5 across both sections and do not restart: section 1 begins at tag 4. A new
// row needs a tag not yet used here.
constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Disable Pop From Side", tag(1), store::key::kDisablePopFromSide),
    switchRow(section(0), "Disable Side Peek Haptic", tag(2), store::key::kPlayInitialHapticFeedback),
    switchRow(section(0), "Disable Side Pop Haptic", tag(3), store::key::kPlayCommitHapticFeedback),
    switchRow(section(1), "Hide Icon & Label", tag(4), store::key::kHideSwitcherIconAndLabel),
    switchRow(section(1), "Limit Displayed Cards", tag(5), store::key::kUserLimitsMaxSwitcherCards),
};

constexpr QuickEditPageDescription kPage{entry::appSwitcher, store::kAppSwitcherDefaults, kHeaders, kRows};

}  // namespace app_switcher_page

objc::ClassDefinition appSwitcher() {
  return quickEditPageDefinition<app_switcher_page::kPage>();
}

}  // namespace velumo_qe::pages
