// Restrictions: the bundle's orientation rows with the orientation-lock switch second, then what
// a person can keep the system from doing. Every change also tells the Settings app that its
// capabilities may have changed.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace restrictions_page {

constexpr RowSpec kRows[] = {
    rowList("VelumoRestrictions"),
    switchRow("Enable Orientation Locks", "userRequestsCustomOrientationLocking").at(1),
    group(),
    switchRow("Disable CC Everywhere", "userDisablesControlCenter"),
    switchRow("Disable Homescreen Editing", "userDisablesHomescreenEditing"),
    switchRow("Disable Lift To Wake", "userDisablesLiftToWake"),
    switchRow("Disable NC Everywhere", "userDisablesNotificationCenter"),
    switchRow("Disable Screenshots", "userDisableScreenshots"),
    switchRow("Disable Spotlight", "userDisablesSpotlight"),
    switchRow("Disable Suggested App", "userDisablesSuggestedApp"),
};

constexpr PostSpec kPosts[] = {
    kSettingsChanged,
    {Centre::Local, store::notification::kSBPolicyAggregatorCapabilitiesChanged},
};

constexpr PageDescription kPage{.className = entry::restrictions.className,
                                .dictionary = store::kRestrictionDefaults,
                                .rows = kRows,
                                .posts = kPosts};

}  // namespace restrictions_page

objc::ClassDefinition pages::restrictions() {
  using namespace restrictions_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
