// The names every deliverable shares, letter for letter: the preference domain and its file, the
// master switch, the twenty-six area dictionaries, every notification posted or observed, and
// SpringBoard's lock-screen wallpaper, which both style pickers show.
#pragma once

#include <array>
#include <string_view>

namespace store {

// Passed to the preference functions in store/read.cpp as the application ID, and also the prefix
// that underDomain() demands of the notification names. The file path and those names spell it out
// again instead of being built from it, so changing this line alone stops the build at the checks
// below.
inline constexpr char kDomain[] = "com.tarnwick.velumo2";
inline constexpr char kStoreFilePath[] = "/private/var/mobile/Library/Preferences/com.tarnwick.velumo2.plist";

// SpringBoard's file, only read: the background of the backdrop and dock blur style pickers.
inline constexpr char kLockScreenWallpaperPath[] = "/var/mobile/Library/SpringBoard/LockBackground.cpbitmap";

// The master switch: the one top-level value that is not an area dictionary.
inline constexpr char kEnableKey[] = "VLUEnableKey";

// Area dictionaries.
inline constexpr char kAlertsDefaults[] = "Alerts_Defaults";
// An area name is written twice in this header: as a constant here and as an entry in
// kAreaDictionaries. The checks at the end look only at the array, so a new area needs both.
inline constexpr char kAnimationDefaults[] = "Animation_Defaults";
inline constexpr char kAppHideDefaults[] = "AppHide_Defaults";
inline constexpr char kAppSwitcherDefaults[] = "AppSwitcher_Defaults";
inline constexpr char kCameraDefaults[] = "Camera_Defaults";
inline constexpr char kControlCenterDefaults[] = "ControlCenter_Defaults";
inline constexpr char kCustomTimerDefaults[] = "CustomTimer_Defaults";
inline constexpr char kDockDefaults[] = "Dock_Defaults";
inline constexpr char kFoldersDefaults[] = "Folders_Defaults";
inline constexpr char kForceTouchDefaults[] = "ForceTouch_Defaults";
inline constexpr char kHomeScreenDefaults[] = "HomeScreen_Defaults";
inline constexpr char kIconDefaults[] = "Icon_Defaults";
inline constexpr char kLockScreenDefaults[] = "LockScreen_Defaults";
inline constexpr char kMedusaDefaults[] = "Medusa_Defaults";
inline constexpr char kMessagesDefaults[] = "Messages_Defaults";
inline constexpr char kMusicDefaults[] = "Music_Defaults";
inline constexpr char kNotificationCenterDefaults[] = "NotificationCenter_Defaults";
inline constexpr char kPhoneDefaults[] = "Phone_Defaults";
inline constexpr char kPowerdownDefaults[] = "Powerdown_Defaults";
inline constexpr char kPreferenceDefaults[] = "Preference_Defaults";
inline constexpr char kQuickEditDefaults[] = "QuickEdit_Defaults";
inline constexpr char kRestrictionDefaults[] = "Restriction_Defaults";
inline constexpr char kStatusBarDefaults[] = "StatusBar_Defaults";
inline constexpr char kSystemWideDefaults[] = "SystemWide_Defaults";
inline constexpr char kToggleColoringDefaults[] = "ToggleColoring_Defaults";
inline constexpr char kWeatherDefaults[] = "Weather_Defaults";

// The length is fixed by hand. One entry too many does not compile; one too few leaves an empty
// view at the end, which allAreaNames() rejects because it lacks "_Defaults".
inline constexpr std::array<std::string_view, 26> kAreaDictionaries = {
    kAlertsDefaults,
    kAnimationDefaults,
    kAppHideDefaults,
    kAppSwitcherDefaults,
    kCameraDefaults,
    kControlCenterDefaults,
    kCustomTimerDefaults,
    kDockDefaults,
    kFoldersDefaults,
    kForceTouchDefaults,
    kHomeScreenDefaults,
    kIconDefaults,
    kLockScreenDefaults,
    kMedusaDefaults,
    kMessagesDefaults,
    kMusicDefaults,
    kNotificationCenterDefaults,
    kPhoneDefaults,
    kPowerdownDefaults,
    kPreferenceDefaults,
    kQuickEditDefaults,
    kRestrictionDefaults,
    kStatusBarDefaults,
    kSystemWideDefaults,
    kToggleColoringDefaults,
    kWeatherDefaults,
};

namespace notification {

// Darwin centre (".settings.uikit" is also posted on the distributed centre).
inline constexpr char kSettings[] = "com.tarnwick.velumo2.settings";
// Darwin notifications match on the whole name and carry no user info. Posting ".settings"
// therefore does not reach an observer of ".settings.camera", and no value can travel with either.
inline constexpr char kSettingsCamera[] = "com.tarnwick.velumo2.settings.camera";
inline constexpr char kSettingsPhone[] = "com.tarnwick.velumo2.settings.phone";
inline constexpr char kSettingsUIKit[] = "com.tarnwick.velumo2.settings.uikit";
inline constexpr char kUIKit[] = "com.tarnwick.velumo2.uikit";
inline constexpr char kSettingsMobileSMS[] = "com.tarnwick.velumo2.settings.mobilesms";
inline constexpr char kSettingsWeather[] = "com.tarnwick.velumo2.settings.weather";
inline constexpr char kRespring[] = "com.tarnwick.velumo2.respring";  // posted with deliverImmediately FALSE
inline constexpr char kTogglesUpdate[] = "com.tarnwick.velumo2.togglesupdate";
inline constexpr char kTimersUpdate[] = "com.tarnwick.velumo2.timersupdate";
inline constexpr char kDockUpdate[] = "com.tarnwick.velumo2.dockupdate";
inline constexpr char kIconLayout[] = "com.tarnwick.velumo2.iconlayout";
// kIconLayout is the beginning of this name and of the next one, so compare these names for
// equality, not by prefix.
inline constexpr char kIconLayoutMinimal[] = "com.tarnwick.velumo2.iconlayoutminimal";
inline constexpr char kIconLayoutHarsh[] = "com.tarnwick.velumo2.iconlayoutharsh";
inline constexpr char kBadgeUpdate[] = "com.tarnwick.velumo2.badgeupdate";
inline constexpr char kCameraAppUpdate[] = "com.tarnwick.velumo2.cameraappupdate";
inline constexpr char kCCToggles[] = "com.tarnwick.velumo2.cctoggles";

// Distributed centre, with the user-info keys below.
inline constexpr char kRelayoutIcons[] = "com.tarnwick.velumo2.relayouticons";
inline constexpr char kPageControl[] = "com.tarnwick.velumo2.pagecontrol";
inline constexpr char kStatusBarItems[] = "com.tarnwick.velumo2.statusbaritems";
inline constexpr char kStatusBarTime[] = "com.tarnwick.velumo2.statusbartime";
inline constexpr char kStatusBarCarrier[] = "com.tarnwick.velumo2.statusbarcarrier";
inline constexpr char kDockQE[] = "com.tarnwick.velumo2.dockqe";
// Not interchangeable with kDockQE despite the similar name: this one carries a boolean under
// "enabled", that one an integer under "style".
inline constexpr char kDockVisQE[] = "com.tarnwick.velumo2.dockvisqe";

// Every name above, each under the domain.
inline constexpr std::array<std::string_view, 24> kDomainNames = {
    kSettings,          kSettingsCamera,  kSettingsPhone, kSettingsUIKit,    kUIKit,      kSettingsMobileSMS,
    kSettingsWeather,   kRespring,        kTogglesUpdate, kTimersUpdate,     kDockUpdate, kIconLayout,
    kIconLayoutMinimal, kIconLayoutHarsh, kBadgeUpdate,   kCameraAppUpdate,  kCCToggles,  kRelayoutIcons,
    kPageControl,       kStatusBarItems,  kStatusBarTime, kStatusBarCarrier, kDockQE,     kDockVisQE,
};

// The Settings app's local (in-process) centre.
inline constexpr char kSliderValueChanged[] = "sliderValueChanged";
// The in-process names stay out of kDomainNames because they are not under the domain.
// "sliderValueChanged" has 18 characters, so it would already fail the length test in
// underDomain(), which asks for at least 22.
inline constexpr char kStepperValueChanged[] = "stepperValueChanged";
inline constexpr char kSBPolicyAggregatorCapabilitiesChanged[] =
    "SBPolicyAggregatorCapabilitiesChangedNotification";

// User-info keys and fixed values.
inline constexpr char kOptionTypeKey[] = "optionType";  // ".relayouticons": "folder" or "badge"
inline constexpr char kOptionTypeFolder[] = "folder";
inline constexpr char kOptionTypeBadge[] = "badge";
inline constexpr char kEnabledKey[] = "enabled";  // ".pagecontrol", ".statusbaritems", ".dockvisqe": boolean
// Goes together with kEnabledKey in one ".statusbaritems" post: this number says which item, the
// boolean says its state.
inline constexpr char kBarItemKey[] = "barItem";  // ".statusbaritems": integer item number
inline constexpr char kStatusBarItemsObject[] = "string object";  // the Status Bar page's object
inline constexpr char kStyleKey[] = "style";                      // ".dockqe": integer style number
inline constexpr char kSettingsKeyKey[] = "settingsKey";          // "sliderValueChanged": the row's key
inline constexpr char kNewValueKey[] = "newValue";                // "sliderValueChanged": 32-bit float

}  // namespace notification

namespace detail {
// A view's size leaves out the terminating null: 20 here, where sizeof(kDomain) is 21. The index
// and length sums below rely on that.
constexpr std::string_view kDomainView = kDomain;
// Holds for the domain, a dot and at least one more character. With a 20-character domain the name
// must be longer than 21, so "com.tarnwick.velumo2." fails and "com.tarnwick.velumo2.uikit" (26)
// passes. The length test comes first and keeps the index 20 within the name.
constexpr bool underDomain(std::string_view name) {
  return name.size() > kDomainView.size() + 1 && name.starts_with(kDomainView) &&
         name[kDomainView.size()] == '.';
}
// Views compare by content, so two constants with different identifiers but the same text are
// caught. It sees one array at a time and does not compare notification names with area names.
template <std::size_t N>
constexpr bool allDistinct(const std::array<std::string_view, N>& names) {
  // Starting j at i + 1 checks each pair once and keeps an entry from being compared with itself.
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (names[i] == names[j]) return false;
  return true;
}
constexpr bool allUnderDomain() {
  for (std::string_view name : notification::kDomainNames)
    if (!underDomain(name)) return false;
  return true;
}
// Looks at the ending only: "Dock_Defaults" passes, while the master switch "VLUEnableKey" would
// fail if it were listed as an area.
constexpr bool allAreaNames() {
  for (std::string_view name : kAreaDictionaries)
    if (!name.ends_with("_Defaults")) return false;
  return true;
}
constexpr bool storeFileNamedAfterDomain() {
  constexpr std::string_view path = kStoreFilePath;
  // The closing slash belongs to the folder, so that the text right after it is the start of the
  // domain.
  constexpr std::string_view folder = "/private/var/mobile/Library/Preferences/";
  // The 6 is the length of ".plist". The path has 66 characters and the folder 40, so substr(40,
  // 20) cuts out exactly the domain. The two tests before it make sure that both ends are there
  // before the subtraction.
  return path.starts_with(folder) && path.ends_with(".plist") &&
         path.substr(folder.size(), path.size() - folder.size() - 6) == kDomainView;
}
// Evaluated at compile time wherever this header is included. A failure does not say which name is
// at fault, since the helper stops at the first bad one and returns only false.
static_assert(allUnderDomain(), "every posted name is the domain, a dot and a suffix");
static_assert(allDistinct(notification::kDomainNames), "each notification name is defined once");
static_assert(allAreaNames() && allDistinct(kAreaDictionaries),
              "area dictionaries are distinct <area>_Defaults");
static_assert(storeFileNamedAfterDomain(), "the store file is named after the domain");
}  // namespace detail

}  // namespace store
