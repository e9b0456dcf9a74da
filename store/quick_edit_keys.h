// The settings a settings page and Quick Edit both show and write (store/keys.h). Quick Edit reads
// each on/off one through the home-screen component's preference manager, which has a getter for
// every setting of kQuickEditSwitches below, named as its key but for those kRenamedGetters names.
#pragma once

#include <string_view>

#include "store/store_key.h"

namespace store::key {
using detail::contractKey;

// Alerts_Defaults: the Alerts page, its Quick Edit page and the SpringBoard library.
inline constexpr StoreKey kUserRequestsDynamicAlerts =
    contractKey(kAlertsDefaults, "userRequestsDynamicAlerts");
// The constant is the stored key with its first letter raised and a "k" in front, here and for the
// other settings below. To find the key behind a constant, undo those two steps.
inline constexpr StoreKey kUserDisablesAirplaneModeAlerts =
    contractKey(kAlertsDefaults, "userDisablesAirplaneModeAlerts");
// "Accesorry" occurs in three alert keys: this one, the Game Center one and the unreliable one.
// The constants copy the spelling, so a search for the dictionary spelling of the word finds none
// of them.
inline constexpr StoreKey kUserDisablesCellDataAccesorryAlerts =
    contractKey(kAlertsDefaults, "userDisablesCellDataAccesorryAlerts");
// Left out of kQuickEditSwitches. managerGetterOf() does not consult that list and would still
// return this key as a getter name, so an answer from it does not prove that the preference
// manager has such a getter.
inline constexpr StoreKey kUserDisablesDeprecatedAlerts =
    contractKey(kAlertsDefaults, "userDisablesDeprecatedAlerts");
inline constexpr StoreKey kUserDisablesEdgeAlerts = contractKey(kAlertsDefaults, "userDisablesEdgeAlerts");
inline constexpr StoreKey kUserDisablesGameCenterAccesorryAlerts =
    contractKey(kAlertsDefaults, "userDisablesGameCenterAccesorryAlerts");
inline constexpr StoreKey kUserDisablesLocationImprovedAlerts =
    contractKey(kAlertsDefaults, "userDisablesLocationImprovedAlerts");
inline constexpr StoreKey kUserDisablesLowPowerAlerts =
    contractKey(kAlertsDefaults, "userDisablesLowPowerAlerts");
// Differs from the low-power key above by one word. Swapping the two strings would still give two
// different keys, but each switch would then show and write the choice the user had stored for the
// other.
inline constexpr StoreKey kUserDisablesLowSpaceAlerts =
    contractKey(kAlertsDefaults, "userDisablesLowSpaceAlerts");
inline constexpr StoreKey kUserDisablesNoSimAlerts = contractKey(kAlertsDefaults, "userDisablesNoSimAlerts");
inline constexpr StoreKey kUserDisablesShakeToUndoAlerts =
    contractKey(kAlertsDefaults, "userDisablesShakeToUndoAlerts");
inline constexpr StoreKey kUserDisablesUnreliableAccesorryAlerts =
    contractKey(kAlertsDefaults, "userDisablesUnreliableAccesorryAlerts");
inline constexpr StoreKey kUserDisablesUnsupportedChargingAlerts =
    contractKey(kAlertsDefaults, "userDisablesUnsupportedChargingAlerts");

// AppSwitcher_Defaults: the App Switcher page and its Quick Edit page.
inline constexpr StoreKey kDisablePopFromSide = contractKey(kAppSwitcherDefaults, "disablePopFromSide");
// Keys here are worded both ways, as requests ("play...") and as removals ("disable...",
// "hide..."). No default is attached to either: for an absent key loadFlag() gives false under
// Clear and the current value under Keep, whatever the wording.
inline constexpr StoreKey kPlayInitialHapticFeedback =
    contractKey(kAppSwitcherDefaults, "playInitialHapticFeedback");
inline constexpr StoreKey kPlayCommitHapticFeedback =
    contractKey(kAppSwitcherDefaults, "playCommitHapticFeedback");
inline constexpr StoreKey kHideSwitcherIconAndLabel =
    contractKey(kAppSwitcherDefaults, "hideSwitcherIconAndLabel");
// Holds the on/off choice only, which is why it can stand in kQuickEditSwitches. No card count is
// defined in this header.
inline constexpr StoreKey kUserLimitsMaxSwitcherCards =
    contractKey(kAppSwitcherDefaults, "userLimitsMaxSwitcherCards");

// ControlCenter_Defaults: the Control Center page and its Quick Edit page.
inline constexpr StoreKey kUsesCustomCCBlurStength =
    contractKey(kControlCenterDefaults, "usesCustomCCBlurStength");
// Filed under Control Center although its name mentions the lock screen, just as
// kNcDisabledOnLockScreen is filed under Notification Center. Looked up in LockScreen_Defaults it
// would come back null from storedValue() and count as absent.
inline constexpr StoreKey kDisableCCOnLockScreen =
    contractKey(kControlCenterDefaults, "disableCCOnLockScreen");
// Belongs to ControlCenter_Defaults, not to ToggleColoring_Defaults as the name might suggest. The
// area is half of a setting's identity, so the same key in the other dictionary would be a
// different setting.
inline constexpr StoreKey kDisableToggleColors = contractKey(kControlCenterDefaults, "disableToggleColors");
inline constexpr StoreKey kControlCenterFirstSwipe =
    contractKey(kControlCenterDefaults, "controlCenterFirstSwipe");
inline constexpr StoreKey kUsingOldCCBounce = contractKey(kControlCenterDefaults, "usingOldCCBounce");
// "Sereval" here and "Stength" in the blur key above are the stored spellings, and the getter
// names follow them too, because managerGetterOf() returns the key unchanged for both.
inline constexpr StoreKey kUserRequestsSereval = contractKey(kControlCenterDefaults, "userRequestsSereval");
// This area uses "uses", "use" and "using" side by side, so take the verb form from the constant
// and do not infer it from a neighbour. The key is the switch alone; no colour value is defined in
// this header.
inline constexpr StoreKey kUseCustomCCBackgroundColor =
    contractKey(kControlCenterDefaults, "useCustomCCBackgroundColor");

// Dock_Defaults: the Dock page, its Quick Edit page and the dock blur style picker.
inline constexpr StoreKey kUserDisablesBackgroundBlur =
    contractKey(kDockDefaults, "userDisablesBackgroundBlur");
// The switch and the style number below are separate entries of the dictionary, so writing one
// leaves the other as it was. Like "userDisablesBackgroundBlur" above, some keys do not name the
// dock; there only the area tells what they belong to.
inline constexpr StoreKey kUsesCustomDockBlur = contractKey(kDockDefaults, "usesCustomDockBlur");
// A number, not an on/off choice, so it must stay out of kQuickEditSwitches, whose entries are
// asked of the preference manager as switches.
inline constexpr StoreKey kDockBackgroundStyle = contractKey(kDockDefaults, "dockBackgroundStyle");

// Folders_Defaults: the Folders page, its Quick Edit page and the SpringBoard library.
inline constexpr StoreKey kFoldersHideIconBlur = contractKey(kFoldersDefaults, "foldersHideIconBlur");
inline constexpr StoreKey kFoldersHideIconGrid = contractKey(kFoldersDefaults, "foldersHideIconGrid");
// Three keys begin with "foldersHideOpen", and two of them end in "Blur". This one and
// "foldersHideOpenBlur" are distinct settings, so match the whole key and never a part of it.
inline constexpr StoreKey kFoldersHideOpenBackgroundBlur =
    contractKey(kFoldersDefaults, "foldersHideOpenBackgroundBlur");
inline constexpr StoreKey kFoldersHideOpenBlur = contractKey(kFoldersDefaults, "foldersHideOpenBlur");
inline constexpr StoreKey kFoldersHideOpenTitle = contractKey(kFoldersDefaults, "foldersHideOpenTitle");
inline constexpr StoreKey kFoldersCloseOnAppLaunch = contractKey(kFoldersDefaults, "foldersCloseOnAppLaunch");

// ForceTouch_Defaults: the Force Touch page and its Quick Edit page.
inline constexpr StoreKey kShortcutsColorizeBlur = contractKey(kForceTouchDefaults, "shortcutsColorizeBlur");
inline constexpr StoreKey kShortcutsColorizeLabels =
    contractKey(kForceTouchDefaults, "shortcutsColorizeLabels");
// Independent of kShortcutsColorizeBlur above: both can be stored as true at once, and nothing in
// this header rules that out or gives one of them priority.
inline constexpr StoreKey kShortcutsHideBackgroundBlur =
    contractKey(kForceTouchDefaults, "shortcutsHideBackgroundBlur");
inline constexpr StoreKey kShortcutsDimIcons = contractKey(kForceTouchDefaults, "shortcutsDimIcons");
inline constexpr StoreKey kShortcutsHideDividerLines =
    contractKey(kForceTouchDefaults, "shortcutsHideDividerLines");

// HomeScreen_Defaults: the Home Screen page and its Quick Edit page.
inline constexpr StoreKey kHidePageDots = contractKey(kHomeScreenDefaults, "hidePageDots");
inline constexpr StoreKey kDisableWallpaperZoom = contractKey(kHomeScreenDefaults, "disableWallpaperZoom");
inline constexpr StoreKey kHideWallpaperGradient = contractKey(kHomeScreenDefaults, "hideWallpaperGradient");
inline constexpr StoreKey kSuppressWallpaperParallax =
    contractKey(kHomeScreenDefaults, "suppressWallpaperParallax");

// Icon_Defaults: the Icons page and its Quick Edit page.
inline constexpr StoreKey kDisablesBlueUpdateDot = contractKey(kIconDefaults, "disablesBlueUpdateDot");
// The update dot and the beta dot have a key each, so a user can have either choice stored without
// the other.
inline constexpr StoreKey kDisablesOrangeBetaDot = contractKey(kIconDefaults, "disablesOrangeBetaDot");
// The choice for all icons and the narrower ones for dock and folders below are three separate
// booleans. Setting this one does not change the stored value of the others, so their earlier
// choices are still there when it is switched off again.
inline constexpr StoreKey kHidesAllIconBadges = contractKey(kIconDefaults, "hidesAllIconBadges");
// Dock and folder badges are filed with the icons, not in Dock_Defaults or Folders_Defaults. Note
// also "hide" in these two keys against "hides" in the one above.
inline constexpr StoreKey kHideDockBadges = contractKey(kIconDefaults, "hideDockBadges");
inline constexpr StoreKey kHideFolderBadges = contractKey(kIconDefaults, "hideFolderBadges");
inline constexpr StoreKey kDisablesShadowWhenTapped = contractKey(kIconDefaults, "disablesShadowWhenTapped");
// Spelled with one "p" after "Su", unlike "suppressWallpaperParallax" in the Home Screen area.
// Both forms are stored keys, so neither may be adapted to the other.
inline constexpr StoreKey kSupressesIconJittering = contractKey(kIconDefaults, "supressesIconJittering");
inline constexpr StoreKey kHidesLabelShadow = contractKey(kIconDefaults, "hidesLabelShadow");
inline constexpr StoreKey kHidesAllIconLabels = contractKey(kIconDefaults, "hidesAllIconLabels");
// The label keys cannot be derived from the badge keys by swapping a word: it is "hideDockBadges"
// but "hidesDockedIconLabels". The same goes for "hideFolderBadges" and "hidesFolderIconLabels".
inline constexpr StoreKey kHidesDockedIconLabels = contractKey(kIconDefaults, "hidesDockedIconLabels");
inline constexpr StoreKey kHidesFolderIconLabels = contractKey(kIconDefaults, "hidesFolderIconLabels");

// LockScreen_Defaults: the Lock Screen and lock-screen strings pages, and the Quick Edit Lockscreen page.
inline constexpr StoreKey kUseCustomActionText = contractKey(kLockScreenDefaults, "useCustomActionText");
// "Immediatly" is the stored spelling. The setting has no entry in kRenamedGetters, so its getter
// carries the same spelling, whereas "useCustomActionText" above is the one that is renamed.
inline constexpr StoreKey kShowCallToActionImmediatly =
    contractKey(kLockScreenDefaults, "showCallToActionImmediatly");
// Only says whether a custom app is wanted. Which app it is has no key in this header.
inline constexpr StoreKey kUserRequestsCustomCameraApp =
    contractKey(kLockScreenDefaults, "userRequestsCustomCameraApp");
inline constexpr StoreKey kDisableLSDateTime = contractKey(kLockScreenDefaults, "disableLSDateTime");
inline constexpr StoreKey kDisableCameraPage = contractKey(kLockScreenDefaults, "disableCameraPage");
// The lock-screen counterpart of kHidePageDots, but with another verb and in another area; the two
// are stored and read independently.
inline constexpr StoreKey kDisableLSPageDots = contractKey(kLockScreenDefaults, "disableLSPageDots");
inline constexpr StoreKey kDisableLSTodayPage = contractKey(kLockScreenDefaults, "disableLSTodayPage");
// Filed under the lock screen, not under StatusBar_Defaults, whose keys below are all of the form
// "disables...STBIcon".
inline constexpr StoreKey kShowTimeInLSStatusBar = contractKey(kLockScreenDefaults, "showTimeInLSStatusBar");
inline constexpr StoreKey kDisableLSPSBlur = contractKey(kLockScreenDefaults, "disableLSPSBlur");
// The key above is the beginning of this one. A lookup by prefix could confuse the two, while the
// full comparison in managerGetterOf() does not.
inline constexpr StoreKey kDisableLSPSBlurDarkening =
    contractKey(kLockScreenDefaults, "disableLSPSBlurDarkening");
inline constexpr StoreKey kHideCancelButton = contractKey(kLockScreenDefaults, "hideCancelButton");
inline constexpr StoreKey kHideEmergencyButton = contractKey(kLockScreenDefaults, "hideEmergencyButton");

// NotificationCenter_Defaults: the Notification Center page and its Quick Edit page.
inline constexpr StoreKey kNcDisabledOnLockScreen =
    contractKey(kNotificationCenterDefaults, "ncDisabledOnLockScreen");
inline constexpr StoreKey kNcShowOnFirstSwipe =
    contractKey(kNotificationCenterDefaults, "ncShowOnFirstSwipe");
inline constexpr StoreKey kNcSwipeLocationDeterminesPage =
    contractKey(kNotificationCenterDefaults, "ncSwipeLocationDeterminesPage");
// This key, the next one and "isNotificationCenterCustomText" lack the "nc" with which the other
// keys of this area start. Code that picked out the area's settings by that prefix would miss
// these three.
inline constexpr StoreKey kUserDefaultsNotificationToClearState =
    contractKey(kNotificationCenterDefaults, "userDefaultsNotificationToClearState");
inline constexpr StoreKey kUserDefaultsNotificationToClearAll =
    contractKey(kNotificationCenterDefaults, "userDefaultsNotificationToClearAll");
inline constexpr StoreKey kNcExtendToBottom = contractKey(kNotificationCenterDefaults, "ncExtendToBottom");
inline constexpr StoreKey kNcExtendToTop = contractKey(kNotificationCenterDefaults, "ncExtendToTop");
inline constexpr StoreKey kNcHideBottomSeparator =
    contractKey(kNotificationCenterDefaults, "ncHideBottomSeparator");
inline constexpr StoreKey kNcHideChevronView = contractKey(kNotificationCenterDefaults, "ncHideChevronView");
inline constexpr StoreKey kNcDisablePageControl =
    contractKey(kNotificationCenterDefaults, "ncDisablePageControl");
inline constexpr StoreKey kNcDisableSearchBar =
    contractKey(kNotificationCenterDefaults, "ncDisableSearchBar");
inline constexpr StoreKey kNcHideStatusBar = contractKey(kNotificationCenterDefaults, "ncHideStatusBar");
// The top and bottom separators have a key each, with several unrelated settings defined between
// them. Anything done for one usually needs a look at the other.
inline constexpr StoreKey kNcHideTopSeparator =
    contractKey(kNotificationCenterDefaults, "ncHideTopSeparator");
// "Hides" here, but "Hide" in the other "nc" keys of this kind. The getter name is the key itself,
// so the extra letter matters there as well.
inline constexpr StoreKey kNcHidesWidgetsFooter =
    contractKey(kNotificationCenterDefaults, "ncHidesWidgetsFooter");
// The leading "is" is part of the stored key and of the getter name. The setting is an on/off
// choice; the text itself has no key in this header.
inline constexpr StoreKey kIsNotificationCenterCustomText =
    contractKey(kNotificationCenterDefaults, "isNotificationCenterCustomText");

// QuickEdit_Defaults: the Quick Edit Menu page, and the SpringBoard library's start-up and edit box.
inline constexpr StoreKey kUserRequestsQuickEditMenu =
    contractKey(kQuickEditDefaults, "userRequestsQuickEditMenu");
// Listed in kQuickEditSwitches together with the menu setting above, because the preference
// manager is asked for these two as well as for the switches on the pages.
inline constexpr StoreKey kUserRequestsFadingLabelsInEditMode =
    contractKey(kQuickEditDefaults, "userRequestsFadingLabelsInEditMode");

// StatusBar_Defaults: the Status Bar page's item switches and its Quick Edit page.
inline constexpr StoreKey kDisablesActivitySTBIcon =
    contractKey(kStatusBarDefaults, "disablesActivitySTBIcon");
// The status bar keys share one form, "disables", the item and "STBIcon". The key holds no item
// number; a ".statusbaritems" post names its item by the integer under "barItem" instead.
inline constexpr StoreKey kDisablesAirplaneSTBIcon =
    contractKey(kStatusBarDefaults, "disablesAirplaneSTBIcon");
inline constexpr StoreKey kDisablesAlarmSTBIcon = contractKey(kStatusBarDefaults, "disablesAlarmSTBIcon");
inline constexpr StoreKey kDisablesAssistantSTBIcon =
    contractKey(kStatusBarDefaults, "disablesAssistantSTBIcon");
inline constexpr StoreKey kDisablesBatterySTBIcon = contractKey(kStatusBarDefaults, "disablesBatterySTBIcon");
inline constexpr StoreKey kDisablesBluetoothSTBIcon =
    contractKey(kStatusBarDefaults, "disablesBluetoothSTBIcon");
// Battery, Bluetooth and Bluetooth battery are three settings. Searching for "BatterySTBIcon"
// finds this one and the plain battery key, so check the whole name before editing.
inline constexpr StoreKey kDisablesBluetoothBatterySTBIcon =
    contractKey(kStatusBarDefaults, "disablesBluetoothBatterySTBIcon");
inline constexpr StoreKey kDisablesCallForwardSTBIcon =
    contractKey(kStatusBarDefaults, "disablesCallForwardSTBIcon");
// Written "Carplay", with a small "p". Dictionary keys are case-sensitive, so
// "disablesCarPlaySTBIcon" would find nothing and the setting would read as absent.
inline constexpr StoreKey kDisablesCarplaySTBIcon = contractKey(kStatusBarDefaults, "disablesCarplaySTBIcon");
inline constexpr StoreKey kDisablesCarrierSTBIcon = contractKey(kStatusBarDefaults, "disablesCarrierSTBIcon");
inline constexpr StoreKey kDisablesClockCenterSTBIcon =
    contractKey(kStatusBarDefaults, "disablesClockCenterSTBIcon");
// "AMPM" is all capitals, as are "DND", "TTY" and "VPN" in the keys below. The clock has two keys,
// this one and the centre one above, each stored on its own.
inline constexpr StoreKey kDisablesClockAMPMSTBIcon =
    contractKey(kStatusBarDefaults, "disablesClockAMPMSTBIcon");
inline constexpr StoreKey kDisablesDataNetworksSTBIcon =
    contractKey(kStatusBarDefaults, "disablesDataNetworksSTBIcon");
inline constexpr StoreKey kDisablesDNDSTBIcon = contractKey(kStatusBarDefaults, "disablesDNDSTBIcon");
inline constexpr StoreKey kDisablesHeadphonesSTBIcon =
    contractKey(kStatusBarDefaults, "disablesHeadphonesSTBIcon");
inline constexpr StoreKey kDisablesNoServiceSTBIcon =
    contractKey(kStatusBarDefaults, "disablesNoServiceSTBIcon");
inline constexpr StoreKey kDisablesLocationSTBIcon =
    contractKey(kStatusBarDefaults, "disablesLocationSTBIcon");
inline constexpr StoreKey kDisablesRotationSTBIcon =
    contractKey(kStatusBarDefaults, "disablesRotationSTBIcon");
inline constexpr StoreKey kDisablesSignalSTBIcon = contractKey(kStatusBarDefaults, "disablesSignalSTBIcon");
inline constexpr StoreKey kDisablesStudentSTBIcon = contractKey(kStatusBarDefaults, "disablesStudentSTBIcon");
inline constexpr StoreKey kDisablesTetheringSTBIcon =
    contractKey(kStatusBarDefaults, "disablesTetheringSTBIcon");
inline constexpr StoreKey kDisablesTTYSTBIcon = contractKey(kStatusBarDefaults, "disablesTTYSTBIcon");
inline constexpr StoreKey kDisablesVPNSTBIcon = contractKey(kStatusBarDefaults, "disablesVPNSTBIcon");
// A new item switch needs its definition here and an entry in the list below. The array takes its
// length from its entries, so a forgotten one still compiles.
inline constexpr StoreKey kDisablesWaterSTBIcon = contractKey(kStatusBarDefaults, "disablesWaterSTBIcon");

// Every on/off setting Quick Edit shows or obeys, each asked of the preference manager: the switches
// of its pages and the two gates of its edit box. (The dock blur style is a number the picker stores
// and never asks; the deprecated-app alerts have no Quick Edit switch.)
inline constexpr StoreKey kQuickEditSwitches[] = {
    kUserRequestsDynamicAlerts,
    kUserDisablesAirplaneModeAlerts,
    kUserDisablesCellDataAccesorryAlerts,
    kUserDisablesEdgeAlerts,
    kUserDisablesGameCenterAccesorryAlerts,
    kUserDisablesLocationImprovedAlerts,
    kUserDisablesLowPowerAlerts,
    kUserDisablesLowSpaceAlerts,
    kUserDisablesNoSimAlerts,
    kUserDisablesShakeToUndoAlerts,
    kUserDisablesUnreliableAccesorryAlerts,
    kUserDisablesUnsupportedChargingAlerts,
    kDisablePopFromSide,
    kPlayInitialHapticFeedback,
    kPlayCommitHapticFeedback,
    kHideSwitcherIconAndLabel,
    kUserLimitsMaxSwitcherCards,
    kUsesCustomCCBlurStength,
    kDisableCCOnLockScreen,
    kDisableToggleColors,
    kControlCenterFirstSwipe,
    kUsingOldCCBounce,
    kUserRequestsSereval,
    kUseCustomCCBackgroundColor,
    kUserDisablesBackgroundBlur,
    kUsesCustomDockBlur,
    kFoldersHideIconBlur,
    kFoldersHideIconGrid,
    kFoldersHideOpenBackgroundBlur,
    kFoldersHideOpenBlur,
    kFoldersHideOpenTitle,
    kFoldersCloseOnAppLaunch,
    kShortcutsColorizeBlur,
    kShortcutsColorizeLabels,
    kShortcutsHideBackgroundBlur,
    kShortcutsDimIcons,
    kShortcutsHideDividerLines,
    kHidePageDots,
    kDisableWallpaperZoom,
    kHideWallpaperGradient,
    kSuppressWallpaperParallax,
    kDisablesBlueUpdateDot,
    kDisablesOrangeBetaDot,
    kHidesAllIconBadges,
    kHideDockBadges,
    kHideFolderBadges,
    kDisablesShadowWhenTapped,
    kSupressesIconJittering,
    kHidesLabelShadow,
    kHidesAllIconLabels,
    kHidesDockedIconLabels,
    kHidesFolderIconLabels,
    kUseCustomActionText,
    kShowCallToActionImmediatly,
    kUserRequestsCustomCameraApp,
    kDisableLSDateTime,
    kDisableCameraPage,
    kDisableLSPageDots,
    kDisableLSTodayPage,
    kShowTimeInLSStatusBar,
    kDisableLSPSBlur,
    kDisableLSPSBlurDarkening,
    kHideCancelButton,
    kHideEmergencyButton,
    kNcDisabledOnLockScreen,
    kNcShowOnFirstSwipe,
    kNcSwipeLocationDeterminesPage,
    kUserDefaultsNotificationToClearState,
    kUserDefaultsNotificationToClearAll,
    kNcExtendToBottom,
    kNcExtendToTop,
    kNcHideBottomSeparator,
    kNcHideChevronView,
    kNcDisablePageControl,
    kNcDisableSearchBar,
    kNcHideStatusBar,
    kNcHideTopSeparator,
    kNcHidesWidgetsFooter,
    kIsNotificationCenterCustomText,
    kUserRequestsQuickEditMenu,
    kUserRequestsFadingLabelsInEditMode,
    kDisablesActivitySTBIcon,
    kDisablesAirplaneSTBIcon,
    kDisablesAlarmSTBIcon,
    kDisablesAssistantSTBIcon,
    kDisablesBatterySTBIcon,
    kDisablesBluetoothSTBIcon,
    kDisablesBluetoothBatterySTBIcon,
    kDisablesCallForwardSTBIcon,
    kDisablesCarplaySTBIcon,
    kDisablesCarrierSTBIcon,
    kDisablesClockCenterSTBIcon,
    kDisablesClockAMPMSTBIcon,
    kDisablesDataNetworksSTBIcon,
    kDisablesDNDSTBIcon,
    kDisablesHeadphonesSTBIcon,
    kDisablesNoServiceSTBIcon,
    kDisablesLocationSTBIcon,
    kDisablesRotationSTBIcon,
    kDisablesSignalSTBIcon,
    kDisablesStudentSTBIcon,
    kDisablesTetheringSTBIcon,
    kDisablesTTYSTBIcon,
    kDisablesVPNSTBIcon,
    kDisablesWaterSTBIcon,
};

// The settings the preference manager answers under a getter named otherwise than their key.
struct RenamedGetter {
  // Held as the full setting, area and key, so that a rename applies to that pair alone and not to
  // an equal key in another area.
  StoreKey setting;
  // Points to a string literal, which lives as long as the program, so managerGetterOf() can hand
  // it out without copying.
  const char* getter;
};
// For kUseCustomActionText the store keeps "useCustomActionText", but the manager is asked for
// "useCustomCallToAction". Only the getter differs: reads and writes of the preference file still
// use the key.
inline constexpr RenamedGetter kRenamedGetters[] = {{kUseCustomActionText, "useCustomCallToAction"}};

// The preference manager's getter for `setting`: Quick Edit asks it, the manager answers it.
constexpr const char* managerGetterOf(const StoreKey& setting) {
  // Both parts must match. Wrapping one side in std::string_view makes each test compare text and
  // not addresses, so a setting built elsewhere with equal strings is recognised too.
  for (const RenamedGetter& renamed : kRenamedGetters)
    if (std::string_view(renamed.setting.dictionary) == setting.dictionary &&
        std::string_view(renamed.setting.key) == setting.key)
      return renamed.getter;
  // The usual case: kHidePageDots matches no entry, so its getter is "hidePageDots".
  return setting.key;
}

}  // namespace store::key
