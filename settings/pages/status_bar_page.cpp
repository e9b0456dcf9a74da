// Status Bar: the look of the status-bar time, a custom time format, the breadcrumb, and one switch
// per status-bar item that hides it. A change of an item row that carries its status-bar item
// number is also announced with that number; a typed time format is announced 0.1 s later.
#include <array>
#include <string>

#include "platform/uikit/image.h"
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace status_bar_page {

using foundation::NSString;

constexpr const char* kCustomFormatKey = "usesCustomTimeFormatter";
// Used both by the edit row and by the filter of the delayed time post, so typing a format
// triggers that post.
constexpr const char* kClockFormatKey = "userCustomClockFormatter";
// The closing slash matters, because itemIcon appends the bare file name directly to this path.
constexpr const char* kItemImages = "/Library/PreferenceBundles/Velumo.bundle/images/statusbarimages/";
constexpr const char* kCarrierLinkImage =
    "/Library/PreferenceBundles/Velumo.bundle/images/vluAppAlertsSettingsIcon.png";

// The help under the custom time format: one localizer key, ten paragraphs.
constexpr const char* kTimeFormatHelp =
    "If you are going to set seconds in the custom formatter make sure to enable the 'Uses Seconds in "
    "Formatter' option. It makes sure to refresh your status bar every second. \n\n"
    "y | year | 1, 2 or 4 y's will show the value, 2 digit zero-padded value or 4 digit zero-padded value "
    "respectively \n\n"
    "M | Month | 1, 2, 3, 4 or 5 M's will show the value, 2 digit zero-padded value, short name, long name "
    "or initial letter months \n\n"
    "d | Day of Month | 1 or 2 d's will show the value or 2 digit zero-padded value representation "
    "respectively. \n\n"
    "E | Weekday | 1, 2, 3, 4 or 5 e's will show the value weekday number, 2 digit zero-padded value weekday "
    "number, short name, long name or initial letter respectively. Weekday numbers starts on Sunday. Use "
    "lowercase e's; for weekday numbers starting on Monday. \n\n"
    "a | AM or PM \n\n"
    "h | Hour | 1 or 2 h's will show the value or 2 digit zero-padded value representation respectively. Use "
    "uppercase for 24 hour time. \n\n"
    "m | Minute | 1 or 2 m's will show the value or 2 digit zero-padded value representation respectively. "
    "\n\n"
    "s | Second | 1 or 2 s's will show the value or 2 digit zero-padded value representation "
    "respectively.\u2028\u2028 \n\n"
    "z| Timezone | 1, 2, 3 or 4 z's will show short acronym, short name, long acronym, long name "
    "respectively. Use uppercase to show GMT offset instead of name — 1 or 2 digit zero-padded values shows "
    "GMT or RFC 822 respectively.";

// One item of the system status bar: its row, the item number it is known by (-1: it sends none)
// and its icon file (null: none).
struct BarItem {
  const char* title;
  const char* key;
  // Zero is a real item number (Clock), so tests must compare with zero and not treat the number
  // as true or false.
  int item;
  const char* image;
};

// Table order is the order of the rows on the page. Keys must stay unique, since itemIcon finds a
// row's entry by its key alone. Of the 26 entries, five have -1 and so send no item number.
constexpr BarItem kItems[] = {
    {"Activity Indicator", store::key::kDisablesActivitySTBIcon.key, 26, "activityIndicator.png"},
    {"Airplane Mode", store::key::kDisablesAirplaneSTBIcon.key, 20, "airplane.png"},
    {"Alarm", store::key::kDisablesAlarmSTBIcon.key, 14, "alarm.png"},
    {"Assistant (Siri)", store::key::kDisablesAssistantSTBIcon.key, 21, "siri.png"},
    {"Battery (+ Bolt)", store::key::kDisablesBatterySTBIcon.key, 8, "battery.png"},
    {"Bluetooth", store::key::kDisablesBluetoothSTBIcon.key, 12, "bluetooth.png"},
    {"Bluetooth Battery", store::key::kDisablesBluetoothBatterySTBIcon.key, 11, "btBattery.png"},
    {"Call Forward", store::key::kDisablesCallForwardSTBIcon.key, 25, "callforward.png"},
    {"Carplay", store::key::kDisablesCarplaySTBIcon.key, 22, "carplay.png"},
    {"Carrier Text", store::key::kDisablesCarrierSTBIcon.key, -1, "carrier.png"},
    {"Clock", store::key::kDisablesClockCenterSTBIcon.key, 0, "clock.png"},
    {"Clock AM/PM", store::key::kDisablesClockAMPMSTBIcon.key, -1, "ampm.png"},
    {"Data Networks", store::key::kDisablesDataNetworksSTBIcon.key, 5, "data.png"},
    {"Do Not Disturb", store::key::kDisablesDNDSTBIcon.key, 1, "donotdisturb.png"},
    {"Headphones", store::key::kDisablesHeadphonesSTBIcon.key, 33, "headphones.png"},
    {"Location Services", store::key::kDisablesLocationSTBIcon.key, 17, "location.png"},
    {"No Service/Searching", store::key::kDisablesNoServiceSTBIcon.key, -1, nullptr},
    {"Padlock ('Unlocked Text')", "disablesLockOnSTB", -1, nullptr},
    {"Rotation Lock", store::key::kDisablesRotationSTBIcon.key, 18, "rotation.png"},
    {"Signal Strength", store::key::kDisablesSignalSTBIcon.key, 3, "signalbars.png"},
    {"Student", store::key::kDisablesStudentSTBIcon.key, 23, "studentIcon.png"},
    {"Tethering", store::key::kDisablesTetheringSTBIcon.key, -1, "tethering.png"},
    {"TTY", store::key::kDisablesTTYSTBIcon.key, 13, "tty.png"},
    {"VPN", store::key::kDisablesVPNSTBIcon.key, 24, "vpn.png"},
    {"Water Warning", store::key::kDisablesWaterSTBIcon.key, 32, "liquid.png"},
    {"Wifi", "disablesWifiSTBIcon", 6, "liquid.png"},
};

// Sets the row's icon from a file; a missing image leaves the row without one.
void setIcon(PSSpecifier* row, const std::string& path) {
  // The reference declared in the condition keeps the image alive until the row's property has
  // been set.
  if (Ref<uikit::UIImage> image = uikit::UIImage::imageWithContentsOfFile(NSString::make(path)))
    row->setProperty(image, property::kIconImage);
}
void itemIcon(PSSpecifier* row) {
  // The hook is handed only the row, not its table entry, so the entry is found again by key.
  for (const BarItem& item : kItems)
    if (row->key() == item.key && item.image) setIcon(row, std::string(kItemImages) + item.image);
}
void carrierLinkIcon(PSSpecifier* row) {
  setIcon(row, kCarrierLinkImage);
}

// Turns a table entry into a switch row, adding the number and the icon hook only where the entry
// has them. Airplane Mode gets number 20 and an icon, Carrier Text an icon but no number, and the
// Padlock row neither.
constexpr RowSpec itemRow(const BarItem& item) {
  RowSpec row = switchRow(item.title, item.key);
  if (item.item >= 0) row = row.with(property::kStatusBarItem, integer(item.item));
  if (item.image) row = row.configuredBy(&itemIcon);
  return row;
}

// The last group must stay last: the item rows are appended straight after this table and so fall
// under its heading. A row added after it would appear above Activity Indicator in the same group.
constexpr RowSpec kHeadRows[] = {
    linkRow("Custom Carrier Strings", entry::carrierStrings, Text::Raw).configuredBy(&carrierLinkIcon),
    group("Appearance", Text::Localized).footer("The no bold option will require a respring to take effect"),
    switchRow("Lowercase AM/PM", "usesLowercaseAMPM"),
    switchRow("No Bold Text", store::key::kUserRequestsUnboldStatusBar),
    switchRow("Same Size Everywhere", "usesSameSizeStatusBar"),
    group(),
    switchRow("Use Custom Time Format", kCustomFormatKey),
    group("Behavior", Text::Localized),
    switchRow("Disable Breadcrumbs", store::key::kUserDisablesBreadcrumbs),
    group("Disable Status Bar Items", Text::Localized),
};

// Joins the fixed rows and the item rows at compile time, so a new entry in kItems gets its row
// without another edit. With 10 head rows and 26 items the array holds 36. Its size is the sum of
// both tables, so the two loops fill it exactly.
constexpr auto kRows = [] {
  std::array<RowSpec, std::size(kHeadRows) + std::size(kItems)> rows{};
  std::size_t at = 0;
  for (const RowSpec& row : kHeadRows) rows[at++] = row;
  for (const BarItem& item : kItems) rows[at++] = itemRow(item);
  return rows;
}();

constexpr RowSpec kClockRows[] = {
    group("Custom Time Formatter", Text::Localized).footer(kTimeFormatHelp),
    editRow("Text:", kClockFormatKey),
};

// The controlled table holds a group as well as the edit row, so singleRow is not set here.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomFormatKey, .holder = "dynamicClockSpecs", .rows = kClockRows},
};

constexpr const char* kClockFormatOnly[] = {kClockFormatKey};

// The keys of the rows that carry an item number (Clock is item 0).
constexpr auto kNumberedItemKeys = [] {
  // The count is worked out first because an array's size must be a constant. Each comparison adds
  // 1 or 0, which gives 21 for the present table.
  constexpr std::size_t count = [] {
    std::size_t n = 0;
    for (const BarItem& item : kItems) n += item.item >= 0;
    return n;
  }();
  std::array<const char*, count> keys{};
  std::size_t at = 0;
  // This test must match the one in itemRow. It ensures that a key let through by the filter
  // belongs to a row that has the item number property, which kItemInfo reads when the post is
  // sent.
  for (const BarItem& item : kItems)
    if (item.item >= 0) keys[at++] = item.key;
  return keys;
}();

// The receiver gets the item number from the changed row and the switch's new value. Turning on
// Airplane Mode sends 20 together with that value.
constexpr InfoEntry kItemInfo[] = {
    {store::notification::kBarItemKey, rowProperty(property::kStatusBarItem)},
    {store::notification::kEnabledKey, changedValue()},
};

// The key filters decide which of the distributed posts a change causes. Alarm passes the item
// filter and is sent as item 14; Tethering, with -1, passes neither filter; a typed clock format
// passes only the time filter and goes out after 0.1 s.
constexpr PostSpec kPosts[] = {
    kSettingsChanged,
    {.centre = Centre::Distributed,
     .name = store::notification::kStatusBarItems,
     .userInfo = kItemInfo,
     .object = store::notification::kStatusBarItemsObject,
     .onlyForKeys = kNumberedItemKeys},
    {.centre = Centre::Distributed,
     .name = store::notification::kStatusBarTime,
     .onlyForKeys = kClockFormatOnly,
     .delay = 0.1},
};

// The description refers to the tables above, which live at namespace scope and so last as long as
// the page class does.
constexpr PageDescription kPage{.className = entry::statusBar.className,
                                .dictionary = store::kStatusBarDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .keyboardSaveButton = true};

}  // namespace status_bar_page

objc::ClassDefinition pages::statusBar() {
  using namespace status_bar_page;
  // No row here needs a method of the page's own: icons are set by plain functions attached to the
  // rows, and the carrier link names a page entry. The short form therefore suffices.
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
