// Notification Center: behaviour, the clear button, the page's appearance and its empty text.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace notification_center_page {

// A title's position is the section number that rows refer to, so four titles make four sections.
// Inserting one earlier means renumbering the rows after it: the build rejects a section without a
// title, but not a row under the wrong one.
constexpr const char* kHeaders[] = {"Behaviour", "Clear Button Behaviour", "Page Appearance",
                                    "Custom No Notification Text"};

// Order within a section is display order: Hide Chevron View is the fourth entry for section 2, so
// it appears as row 3. No row names a further post, so a flip ends with the general notification.
constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Disable On Lockscreen", tag(1), store::key::kNcDisabledOnLockScreen),
    switchRow(section(0), "Show On First Swipe", tag(2), store::key::kNcShowOnFirstSwipe),
    switchRow(section(0), "Swipe Location Sets Page", tag(3), store::key::kNcSwipeLocationDeterminesPage),
    switchRow(section(1), "Default To Clear", tag(4), store::key::kUserDefaultsNotificationToClearState),
    switchRow(section(1), "Default To Clear All", tag(5), store::key::kUserDefaultsNotificationToClearAll),
    switchRow(section(2), "Extend To Bottom", tag(6), store::key::kNcExtendToBottom),
    switchRow(section(2), "Extent To Top", tag(7), store::key::kNcExtendToTop),
    switchRow(section(2), "Hide Bottom Seperator", tag(8), store::key::kNcHideBottomSeparator),
    switchRow(section(2), "Hide Chevron View", tag(9), store::key::kNcHideChevronView),
    switchRow(section(2), "Hide Page Dots", tag(10), store::key::kNcDisablePageControl),
    switchRow(section(2), "Hide Search Bar", tag(11), store::key::kNcDisableSearchBar),
    switchRow(section(2), "Hide Status Bar", tag(12), store::key::kNcHideStatusBar),
    switchRow(section(2), "Hide Top Seperator", tag(13), store::key::kNcHideTopSeparator),
    switchRow(section(2), "Remove Widgets Footer", tag(14), store::key::kNcHidesWidgetsFooter),
    switchRow(section(3), "Use Custom Text", tag(15), store::key::kIsNotificationCenterCustomText),
};

// With unknownTagPost left at its default, a tag that matches no row triggers the general
// notification alone.
constexpr QuickEditPageDescription kPage{entry::notificationCenter, store::kNotificationCenterDefaults,
                                         kHeaders, kRows};

}  // namespace notification_center_page

objc::ClassDefinition notificationCenter() {
  // The page is a template argument so that its rows can be checked during compilation, which
  // requires a constant with static storage.
  return quickEditPageDefinition<notification_center_page::kPage>();
}

}  // namespace velumo_qe::pages
