// Settings: three switches for the Settings app itself, read by the UIKit library. Changes are
// announced under the page's own name, which no library observes: they reach a running app at its
// next start or at its next reload.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace preferences_page {

constexpr RowSpec kRows[] = {
    group("Passcode Entry Field", Text::Localized)
        .footer("iOS 10.3 Style is to use empty dots instead of dashes in the passcode field"),
    switchRow("Disable App Section", store::key::kUserRequestsDisablingAppSpecs),
    switchRow("Remove Update Badges", store::key::kUserRequestsRemovingSoftwareBadge),
    switchRow("Use iOS 10.3 Style", store::key::kUserRequests103PasscodeDash),
};

constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kUIKit}};

constexpr PageDescription kPage{.className = entry::settingsPage.className,
                                .dictionary = store::kPreferenceDefaults,
                                .rows = kRows,
                                .posts = kPosts};

}  // namespace preferences_page

objc::ClassDefinition pages::settingsPage() {
  using namespace preferences_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
