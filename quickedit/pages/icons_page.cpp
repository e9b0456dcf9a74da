// Icons: dots, badges, behaviour and labels. Each row writes only its own key (no resets of
// related keys); dot and label rows ask for an icon layout, badge rows for a badge relayout.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace icons_page {
namespace names = store::notification;

constexpr FurtherPost kIconLayout = darwinPost(names::kIconLayout);
constexpr FurtherPost kRelayoutBadges = distributedOption(names::kRelayoutIcons, names::kOptionTypeBadge);

constexpr const char* kHeaders[] = {"Appearance", "Badges", "Behaviour", "Labels"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Hide Blue Update Dot", 234234, store::key::kDisablesBlueUpdateDot, kIconLayout),
    switchRow(0, "Hide Orange Beta Dot", 6343, store::key::kDisablesOrangeBetaDot, kIconLayout),
    switchRow(1, "Hide All", 343, store::key::kHidesAllIconBadges, kRelayoutBadges),
    switchRow(1, "Hide on Dock Icons", 2623, store::key::kHideDockBadges, kRelayoutBadges),
    switchRow(1, "Hide on Folder Icons", 3456, store::key::kHideFolderBadges, kRelayoutBadges),
    switchRow(2, "Disable Tap Shadow", 745, store::key::kDisablesShadowWhenTapped),
    switchRow(2, "Suppress Jittering", 8456, store::key::kSupressesIconJittering),
    switchRow(3, "Disable Label Shadow", 124, store::key::kHidesLabelShadow, kIconLayout),
    switchRow(3, "Hide All", 193, store::key::kHidesAllIconLabels, kIconLayout),
    switchRow(3, "Hide on Docked Icons", 1894, store::key::kHidesDockedIconLabels, kIconLayout),
    switchRow(3, "Hide on Folder Icons", 12341, store::key::kHidesFolderIconLabels, kIconLayout),
};

constexpr QuickEditPageDescription kPage{
    .className = "VelumoIconsViewController",
    .title = "Icons",
    .dictionary = store::kIconDefaults,
    .headers = kHeaders,
    .rows = kRows,
    // The page's own change notification follows a write whatever the tag.
    .unknownTagPost = kIconLayout,
};

}  // namespace icons_page

objc::ClassDefinition iconsPage() {
  using namespace icons_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
