// Notification Center: how it opens, its clear buttons, its look (with a backdrop style chosen in
// the style picker), the batteries widget and a custom text for an empty list.
#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/navigation_item.h"
#include "settings/pages/page_list.h"
#include "settings/shell/backdrop_picker.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace notification_center_page {

using foundation::NSString;

// The switch row and the optional row below it both take this constant, so they cannot drift
// apart. If their keys differed, flipping the switch would no longer control the extra row.
constexpr store::StoreKey kSwipeSetsPage = store::key::kNcSwipeLocationDeterminesPage;
constexpr store::StoreKey kCustomText = store::key::kIsNotificationCenterCustomText;
// Written only by the style picker; no row shows it.
constexpr const char* kBackdropStyle = "ncPrefferedBackdropStyle";

// Rows stand in display order, each under the group before it. A switch takes either a store key
// constant or a plain string as its key. The Blur Style button has no key and names a selector
// instead, which the class definition at the end of the file must register. The two rows that
// depend on a switch are kept out of this table and come in through kOptionalRows.
constexpr RowSpec kRows[] = {
    group("Behavior", Text::Localized)
        .footer(
            "When enabling Swipe Location Sets Page, swiping down from left half of device opens widgets "
            "page "
            "while the right side opens notifications page. Enabling this option adds an option to select "
            "whether to default to the notifications page if you have notifications."),
    switchRow("Disable On LockScreen", store::key::kNcDisabledOnLockScreen),
    switchRow("Show On First Swipe", store::key::kNcShowOnFirstSwipe),
    switchRow("Swipe Location Sets Page", kSwipeSetsPage),
    group("Clear Button Behavior", Text::Localized)
        .footer("By default iOS requires you to tap the X and then clear to remove notifications. Enabling "
                "Default "
                "to Clear makes this button default to the 'Clear' state. \n\nBy default iOS clears "
                "notifications "
                "by sections. Enable 'Default to Clear All' to well...clear all."),
    switchRow("Default To Clear", store::key::kUserDefaultsNotificationToClearState),
    switchRow("Default To Clear All", store::key::kUserDefaultsNotificationToClearAll),
    group("Appearance", Text::Localized)
        .footer(
            "Enabling 'Remove Widgets Footer' will remove the Edit button along with the Weather Channel and "
            "Yahoo attribution labels."),
    button("Blur Style", msg::presentBlurPickerForBackground),
    switchRow("Extend To Bottom", store::key::kNcExtendToBottom),
    switchRow("Extend To Top", store::key::kNcExtendToTop),
    switchRow("Hide Bottom Separator", store::key::kNcHideBottomSeparator),
    switchRow("Hide Chevron View", store::key::kNcHideChevronView),
    switchRow("Hide Page Dots", store::key::kNcDisablePageControl),
    switchRow("Hide Search Bar", store::key::kNcDisableSearchBar),
    switchRow("Hide Status Bar", store::key::kNcHideStatusBar),
    switchRow("Hide Top Separator", store::key::kNcHideTopSeparator),
    switchRow("One Line Date Label", "ncDisableMultilineDate"),
    switchRow("Remove Widgets Footer", store::key::kNcHidesWidgetsFooter),
    group("Batteries Widget", Text::Localized),
    switchRow("Always Visible", "userRequestsAlwaysVisibleBatteryWidget"),
    group("Custom No Notifications Text", Text::Raw),
    switchRow("Use Custom Text", kCustomText),
};

constexpr RowSpec kDefaultWithNotifications[] = {
    switchRow("Default with Notifications", "ncDefaultsToNotificationsWhenExist"),
};
constexpr RowSpec kNoNotificationsText[] = {editRow("Text:", "ncNoNotificationText")};

// Each entry ties a switch in kRows, by its key, to the rows it controls. Both tables hold exactly
// one row, which is why singleRow is set; a second row in either table would call for changing
// that flag too.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kSwipeSetsPage.key,
     .holder = "defaultWithNotiSpec",
     .rows = kDefaultWithNotifications,
     .singleRow = true},
    {.controllingKey = kCustomText.key,
     .holder = "noNotipec",
     .rows = kNoNotificationsText,
     .singleRow = true},
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

// The class name comes from the page's list entry, so the registered class and the root page's
// link use the same string. The description is also a template argument below, so it and the
// tables it refers to must stay compile-time constants.
constexpr PageDescription kPage{.className = entry::notificationCenter.className,
                                .dictionary = store::kNotificationCenterDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .keyboardSaveButton = true};

// Pages pushed from this one (the style picker) show "Back" to return.
void loadView(objc::id self, objc::SEL) {
  // The class is looked up by the page's fixed name, not taken from self. With the run-time class
  // of a subclass instance, the super call could land on this same method again and never end.
  objc::sendSuper<void>(objc::objc_getClass(kPage.className), self, msg::loadView);
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  // UIKit shows this item on the page pushed above this one, not here. With no target or action, a
  // tap simply goes back.
  page->navigationItem()->setBackBarButtonItem(uikit::UIBarButtonItem::withTitle(
      NSString::make("Back"), uikit::UIBarButtonItemStylePlain, nullptr, nullptr));
}

// The style picker stores the chosen style itself; this page is not told and shows no value for it.
void presentBlurPickerForBackground(objc::id self, objc::SEL) {
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  // The picker is given the same dictionary name that kPage uses, so the style belongs with the
  // page's other settings.
  Ref<TKVelumoBackdropPickerViewController> picker = TKVelumoBackdropPickerViewController::make(
      NSString::make(kBackdropStyle), NSString::make(store::kNotificationCenterDefaults));
  // Inside a navigation controller this pushes the picker, and the navigation stack then keeps it
  // alive after the local reference is gone.
  page->showViewController(picker, nullptr);
}

}  // namespace notification_center_page

objc::ClassDefinition pages::notificationCenter() {
  using namespace notification_center_page;
  // The long form is needed because this page adds two methods to the common page class. The
  // selector registered for the picker must match the one in the Blur Style row, or tapping that
  // row would send a message the page does not answer.
  return areaPageDefinition(
      kPage.className, kPage, &makeAreaPage<kPage>,
      {objc::method<&loadView>(msg::loadView),
       objc::method<&presentBlurPickerForBackground>(msg::presentBlurPickerForBackground)});
}

}  // namespace velumo
