// Notification Center: behaviour, the clear button, the page's appearance and its empty text.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace {

constexpr const char* kHeaders[] = {"Behaviour", "Clear Button Behaviour", "Page Appearance",
                                    "Custom No Notification Text"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Disable On Lockscreen", 1, "ncDisabledOnLockScreen"),
    switchRow(0, "Show On First Swipe", 2, "ncShowOnFirstSwipe"),
    switchRow(0, "Swipe Location Sets Page", 3, "ncSwipeLocationDeterminesPage"),
    switchRow(1, "Default To Clear", 4, "userDefaultsNotificationToClearState"),
    switchRow(1, "Default To Clear All", 5, "userDefaultsNotificationToClearAll"),
    switchRow(2, "Extend To Bottom", 6, "ncExtendToBottom"),
    switchRow(2, "Extent To Top", 7, "ncExtendToTop"),
    switchRow(2, "Hide Bottom Seperator", 8, "ncHideBottomSeparator"),
    switchRow(2, "Hide Chevron View", 9, "ncHideChevronView"),
    switchRow(2, "Hide Page Dots", 10, "ncDisablePageControl"),
    switchRow(2, "Hide Search Bar", 11, "ncDisableSearchBar"),
    switchRow(2, "Hide Status Bar", 12, "ncHideStatusBar"),
    switchRow(2, "Hide Top Seperator", 13, "ncHideTopSeparator"),
    switchRow(2, "Remove Widgets Footer", 14, "ncHidesWidgetsFooter"),
    switchRow(3, "Use Custom Text", 15, "isNotificationCenterCustomText"),
};

constexpr QuickEditPageDescription kPage{"VelumoNotificationCenterViewController", "Notification Center",
                                         store::kNotificationCenterDefaults, kHeaders, kRows};

}  // namespace

objc::ClassDefinition notificationCenterPage() {
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
