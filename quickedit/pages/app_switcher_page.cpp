// App Switcher: the side pop and the switcher cards.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace {

constexpr const char* kHeaders[] = {"Force Touch", "Switcher Cards"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Disable Pop From Side", 1, "disablePopFromSide"),
    switchRow(0, "Disable Side Peek Haptic", 2, "playInitialHapticFeedback"),
    switchRow(0, "Disable Side Pop Haptic", 3, "playCommitHapticFeedback"),
    switchRow(1, "Hide Icon & Label", 4, "hideSwitcherIconAndLabel"),
    switchRow(1, "Limit Displayed Cards", 5, "userLimitsMaxSwitcherCards"),
};

constexpr QuickEditPageDescription kPage{"VelumoAppSwitcherViewController", "App Switcher",
                                         store::kAppSwitcherDefaults, kHeaders, kRows};

}  // namespace

objc::ClassDefinition appSwitcherPage() {
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
