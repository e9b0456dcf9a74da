// Every page of the bundle, one line each: the name of its file's definition, its class name and,
// for a page the root page links to, the root group, the link's title and its icon. The root page
// shows its groups in their order, each with its pages' links in this list's order; the bundle
// registers the pages in this order (after the shell's classes). A page is a file in settings/pages/
// that defines `pages::NAME()`, its class definition (usually `areaPageDefinition<kPage>()` over a
// PageDescription whose class name is `entry::NAME.className`), and its one `PAGE(...)` line here.
// Its tables stand in a namespace named after its file (every page names them alike, and the build
// compiles several files as one). A link to a page names its entry, `entry::NAME`, so a link to a
// page that is not listed does not compile. The entries, the declarations, the root page's links and
// the bundle's registration (`pages::definitions()`) are made from this list; the build takes every
// file of the folder.
#pragma once

#include <vector>

#include "platform/objc/runtime.h"
#include "settings/shell/page_entry.h"

#define VELUMO_SETTINGS_PAGES(PAGE)                                                                          \
  PAGE(quickEdit, "TKVelumoQuickEditListController", RootGroup::Top, "Quick Edit Menu",                      \
       "vluQuickEditSettingsIcon.png")                                                                       \
  PAGE(alerts, "TKVelumoAlertsListController", RootGroup::Areas, "Alerts", "vluAppAlertsSettingsIcon.png")   \
  PAGE(animations, "TKVelumoAnimationsListController", RootGroup::Areas, "Animations",                       \
       "vluAppAnimationsSettingsIcon.png")                                                                   \
  PAGE(appHide, "TKVelumoAppHideListController", RootGroup::Areas, "App Hide", "vluAppHideSettingsIcon.png") \
  PAGE(appSwitcher, "TKVelumoAppSwitcherListController", RootGroup::Areas, "App Switcher",                   \
       "vluAppSwitcherSettingsIcon.png")                                                                     \
  PAGE(controlCenter, "TKVelumoControlCenterListController", RootGroup::Areas, "Control Center",             \
       "vluControlCenterSettingsIcon.png")                                                                   \
  PAGE(stockToggleColors, "TKVelumoLustrinListController")                                                   \
  PAGE(flipswitchToggleColors, "TKVelumoFCCLustrinListController")                                           \
  PAGE(dock, "TKVelumoDockListController", RootGroup::Areas, "Dock", "vluDockSettingsIcon.png")              \
  PAGE(folders, "TKVelumoFoldersListController", RootGroup::Areas, "Folders", "vluFoldersSettingsIcon.png")  \
  PAGE(forceTouch, "TKVelumoForceTouchListController", RootGroup::Areas, "Force Touch",                      \
       "vluAppForceTouchSettingsIcon.png")                                                                   \
  PAGE(customTimers, "TKVelumoCustomCCTimersListController")                                                 \
  PAGE(homeScreen, "TKVelumoHomeScreenListController", RootGroup::Areas, "Home Screen",                      \
       "vluHomeScreenSettingsIcon.png")                                                                      \
  PAGE(icons, "TKVelumoIconsListController", RootGroup::Areas, "Icons", "vluIconsSettingsIcon.png")          \
  PAGE(lockScreen, "TKVelumoLockScreenListController", RootGroup::Areas, "LockScreen",                       \
       "vluLockScreenSettingsIcon.png")                                                                      \
  PAGE(lockScreenStrings, "TKVelumoLockScreenStringsListController")                                         \
  PAGE(medusa, "TKVelumoMedusaListController", RootGroup::Areas, "Medusa", "vluMedusaSettingsIcon.png")      \
  PAGE(notificationCenter, "TKVelumoNotificationCenterListController", RootGroup::Areas,                     \
       "Notification Center", "vluNotificationsCenterSettingsIcon.png")                                      \
  PAGE(powerDown, "TKVelumoPowerDownListController", RootGroup::Areas, "Power Down",                         \
       "vluPowerDownSettingsIcon.png")                                                                       \
  PAGE(restrictions, "TKVelumoRestrictionsListController", RootGroup::Areas, "Restrictions",                 \
       "vluRestrictionsSettingsIcon.png")                                                                    \
  PAGE(appOrientation, "TKVelumoAppOrientationListController")                                               \
  PAGE(statusBar, "TKVelumoStatusBarListController", RootGroup::Areas, "Status Bar",                         \
       "vluStatusBarSettingsIcon.png")                                                                       \
  PAGE(carrierStrings, "TKVelumoStatusBarCarrierListController")                                             \
  PAGE(systemWide, "TKVelumoSystemWideListController", RootGroup::Areas, "System Wide",                      \
       "vluAdvancedSettingsIcon.png")                                                                        \
  PAGE(camera, "TKVelumoCameraListController", RootGroup::FirstPartyApps, "Camera",                          \
       "vluCameraSettingsIcon.png")                                                                          \
  PAGE(messages, "TKVelumoMessagesListController", RootGroup::FirstPartyApps, "Messages",                    \
       "vluMessagesSettingsIcon.png")                                                                        \
  PAGE(phone, "TKVelumoPhoneListController", RootGroup::FirstPartyApps, "Phone", "vluPhoneSettingsIcon.png") \
  PAGE(settingsPage, "TKVelumoPreferencesListController", RootGroup::FirstPartyApps, "Settings",             \
       "vluPreferenesSettingsIcon.png")                                                                      \
  PAGE(weather, "TKVelumoWeatherListController", RootGroup::FirstPartyApps, "Weather",                       \
       "vluWeatherSettingsIcon.png")                                                                         \
  PAGE(music, "TKVelumoMusicListController", RootGroup::Reactions, "Music Changes",                          \
       "vluMusicChangesSettingsIcon.png")

namespace velumo {

// Each page's entry, `entry::NAME`: what the root page and a parent page's link name it by.
namespace entry {
#define VELUMO_PAGE_ENTRY(name, ...) inline constexpr PageEntry name{__VA_ARGS__};
VELUMO_SETTINGS_PAGES(VELUMO_PAGE_ENTRY)
#undef VELUMO_PAGE_ENTRY
}  // namespace entry

namespace pages {

// Each page's class definition, `pages::NAME()`, defined in its file.
#define VELUMO_DECLARE_PAGE(name, ...) objc::ClassDefinition name();
VELUMO_SETTINGS_PAGES(VELUMO_DECLARE_PAGE)
#undef VELUMO_DECLARE_PAGE

// Every entry, in the list's order.
#define VELUMO_LIST_ENTRY(name, ...) entry::name,
inline constexpr PageEntry kAll[] = {VELUMO_SETTINGS_PAGES(VELUMO_LIST_ENTRY)};
#undef VELUMO_LIST_ENTRY
static_assert(entriesAreWhole(kAll),
              "each page names a class of its own, and a root link its title and icon");

// Every page's class definition, in the list's order.
std::vector<objc::ClassDefinition> definitions();

}  // namespace pages
}  // namespace velumo
