// Icons: dots, badges, behaviour and labels. Each row writes only its own key (no resets of
// related keys); dot and label rows ask for an icon layout, badge rows for a badge relayout.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace {
namespace names = store::notification;

constexpr FurtherPost kIconLayout = darwinPost(names::kIconLayout);
constexpr FurtherPost kRelayoutBadges = distributedOption(names::kRelayoutIcons, names::kOptionTypeBadge);

constexpr const char* kHeaders[] = {"Appearance", "Badges", "Behaviour", "Labels"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Hide Blue Update Dot", 234234, "disablesBlueUpdateDot", kIconLayout),
    switchRow(0, "Hide Orange Beta Dot", 6343, "disablesOrangeBetaDot", kIconLayout),
    switchRow(1, "Hide All", 343, "hidesAllIconBadges", kRelayoutBadges),
    switchRow(1, "Hide on Dock Icons", 2623, "hideDockBadges", kRelayoutBadges),
    switchRow(1, "Hide on Folder Icons", 3456, "hideFolderBadges", kRelayoutBadges),
    switchRow(2, "Disable Tap Shadow", 745, "disablesShadowWhenTapped"),
    switchRow(2, "Suppress Jittering", 8456, "supressesIconJittering"),
    switchRow(3, "Disable Label Shadow", 124, "hidesLabelShadow", kIconLayout),
    switchRow(3, "Hide All", 193, "hidesAllIconLabels", kIconLayout),
    switchRow(3, "Hide on Docked Icons", 1894, "hidesDockedIconLabels", kIconLayout),
    switchRow(3, "Hide on Folder Icons", 12341, "hidesFolderIconLabels", kIconLayout),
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

}  // namespace

objc::ClassDefinition iconsPage() {
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
