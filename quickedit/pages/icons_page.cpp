// Icons: dots, badges, behaviour and labels. Each row writes only its own key (no resets of
// related keys); dot and label rows ask for an icon layout, badge rows for a badge relayout.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace icons_page {
namespace names = store::notification;

constexpr FurtherPost kIconLayout = darwinPost(names::kIconLayout);
constexpr FurtherPost kRelayoutBadges = distributedOption(names::kRelayoutIcons, names::kOptionTypeBadge);

constexpr const char* kHeaders[] = {"Appearance", "Badges", "Behaviour", "Labels"};

constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Hide Blue Update Dot", tag(234234), store::key::kDisablesBlueUpdateDot,
              kIconLayout),
    switchRow(section(0), "Hide Orange Beta Dot", tag(6343), store::key::kDisablesOrangeBetaDot, kIconLayout),
    switchRow(section(1), "Hide All", tag(343), store::key::kHidesAllIconBadges, kRelayoutBadges),
    switchRow(section(1), "Hide on Dock Icons", tag(2623), store::key::kHideDockBadges, kRelayoutBadges),
    switchRow(section(1), "Hide on Folder Icons", tag(3456), store::key::kHideFolderBadges, kRelayoutBadges),
    switchRow(section(2), "Disable Tap Shadow", tag(745), store::key::kDisablesShadowWhenTapped),
    switchRow(section(2), "Suppress Jittering", tag(8456), store::key::kSupressesIconJittering),
    switchRow(section(3), "Disable Label Shadow", tag(124), store::key::kHidesLabelShadow, kIconLayout),
    switchRow(section(3), "Hide All", tag(193), store::key::kHidesAllIconLabels, kIconLayout),
    switchRow(section(3), "Hide on Docked Icons", tag(1894), store::key::kHidesDockedIconLabels, kIconLayout),
    switchRow(section(3), "Hide on Folder Icons", tag(12341), store::key::kHidesFolderIconLabels,
              kIconLayout),
};

constexpr QuickEditPageDescription kPage{
    .entry = entry::icons,
    .dictionary = store::kIconDefaults,
    .headers = kHeaders,
    .rows = kRows,
    // The page's own change notification follows a write whatever the tag.
    .unknownTagPost = kIconLayout,
};

}  // namespace icons_page

objc::ClassDefinition icons() {
  return quickEditPageDefinition<icons_page::kPage>();
}

}  // namespace velumo_qe::pages
