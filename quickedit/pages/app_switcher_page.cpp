// App Switcher: the side pop and the switcher cards.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace app_switcher_page {

constexpr const char* kHeaders[] = {"Force Touch", "Switcher Cards"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Disable Pop From Side", 1, store::key::kDisablePopFromSide),
    switchRow(0, "Disable Side Peek Haptic", 2, store::key::kPlayInitialHapticFeedback),
    switchRow(0, "Disable Side Pop Haptic", 3, store::key::kPlayCommitHapticFeedback),
    switchRow(1, "Hide Icon & Label", 4, store::key::kHideSwitcherIconAndLabel),
    switchRow(1, "Limit Displayed Cards", 5, store::key::kUserLimitsMaxSwitcherCards),
};

constexpr QuickEditPageDescription kPage{"VelumoAppSwitcherViewController", "App Switcher",
                                         store::kAppSwitcherDefaults, kHeaders, kRows};

}  // namespace app_switcher_page

objc::ClassDefinition appSwitcherPage() {
  using namespace app_switcher_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
