// Notification Center: behaviour, the clear button, the page's appearance and its empty text.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace notification_center_page {

constexpr const char* kHeaders[] = {"Behaviour", "Clear Button Behaviour", "Page Appearance",
                                    "Custom No Notification Text"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Disable On Lockscreen", 1, store::key::kNcDisabledOnLockScreen),
    switchRow(0, "Show On First Swipe", 2, store::key::kNcShowOnFirstSwipe),
    switchRow(0, "Swipe Location Sets Page", 3, store::key::kNcSwipeLocationDeterminesPage),
    switchRow(1, "Default To Clear", 4, store::key::kUserDefaultsNotificationToClearState),
    switchRow(1, "Default To Clear All", 5, store::key::kUserDefaultsNotificationToClearAll),
    switchRow(2, "Extend To Bottom", 6, store::key::kNcExtendToBottom),
    switchRow(2, "Extent To Top", 7, store::key::kNcExtendToTop),
    switchRow(2, "Hide Bottom Seperator", 8, store::key::kNcHideBottomSeparator),
    switchRow(2, "Hide Chevron View", 9, store::key::kNcHideChevronView),
    switchRow(2, "Hide Page Dots", 10, store::key::kNcDisablePageControl),
    switchRow(2, "Hide Search Bar", 11, store::key::kNcDisableSearchBar),
    switchRow(2, "Hide Status Bar", 12, store::key::kNcHideStatusBar),
    switchRow(2, "Hide Top Seperator", 13, store::key::kNcHideTopSeparator),
    switchRow(2, "Remove Widgets Footer", 14, store::key::kNcHidesWidgetsFooter),
    switchRow(3, "Use Custom Text", 15, store::key::kIsNotificationCenterCustomText),
};

constexpr QuickEditPageDescription kPage{"VelumoNotificationCenterViewController", "Notification Center",
                                         store::kNotificationCenterDefaults, kHeaders, kRows};

}  // namespace notification_center_page

objc::ClassDefinition notificationCenterPage() {
  using namespace notification_center_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
