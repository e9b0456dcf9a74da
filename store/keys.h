// The stored settings that more than one deliverable reads or writes (a settings page and a hook
// library, a settings page and a Quick Edit page), each spelled once: its area dictionary and its
// key, letter for letter. Pages, hook libraries and Quick Edit pages name them from here.
//
// These names live in users' preference files: never change one, even to mend its spelling
// ("Accesorry" stays), or every user's stored choice under it is silently lost.
#pragma once

#include <string_view>

#include "store/names.h"

namespace store {

// A setting: `file[dictionary][key]`.
struct StoreKey {
  const char* dictionary;
  const char* key;
};

namespace detail {
constexpr bool isAreaDictionary(std::string_view name) {
  for (std::string_view area : kAreaDictionaries)
    if (area == name) return true;
  return false;
}
constexpr bool isKeyName(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}
// A key of the contract: a compile error unless its dictionary is one of the area dictionaries and
// its key is one word of letters and digits.
consteval StoreKey contractKey(const char* dictionary, const char* key) {
  if (!isAreaDictionary(dictionary)) throw "a shared key lives in one of the area dictionaries";
  if (!isKeyName(key)) throw "a shared key is one word of letters, digits and underscores";
  return {dictionary, key};
}
}  // namespace detail

namespace key {
using detail::contractKey;

// Alerts_Defaults: the Alerts page, its Quick Edit page and the SpringBoard library.
inline constexpr StoreKey kUserRequestsDynamicAlerts =
    contractKey(kAlertsDefaults, "userRequestsDynamicAlerts");
inline constexpr StoreKey kUserDisablesAirplaneModeAlerts =
    contractKey(kAlertsDefaults, "userDisablesAirplaneModeAlerts");
inline constexpr StoreKey kUserDisablesCellDataAccesorryAlerts =
    contractKey(kAlertsDefaults, "userDisablesCellDataAccesorryAlerts");
inline constexpr StoreKey kUserDisablesDeprecatedAlerts =
    contractKey(kAlertsDefaults, "userDisablesDeprecatedAlerts");
inline constexpr StoreKey kUserDisablesEdgeAlerts = contractKey(kAlertsDefaults, "userDisablesEdgeAlerts");
inline constexpr StoreKey kUserDisablesGameCenterAccesorryAlerts =
    contractKey(kAlertsDefaults, "userDisablesGameCenterAccesorryAlerts");
inline constexpr StoreKey kUserDisablesLocationImprovedAlerts =
    contractKey(kAlertsDefaults, "userDisablesLocationImprovedAlerts");
inline constexpr StoreKey kUserDisablesLowPowerAlerts =
    contractKey(kAlertsDefaults, "userDisablesLowPowerAlerts");
inline constexpr StoreKey kUserDisablesLowSpaceAlerts =
    contractKey(kAlertsDefaults, "userDisablesLowSpaceAlerts");
inline constexpr StoreKey kUserDisablesNoSimAlerts = contractKey(kAlertsDefaults, "userDisablesNoSimAlerts");
inline constexpr StoreKey kUserDisablesShakeToUndoAlerts =
    contractKey(kAlertsDefaults, "userDisablesShakeToUndoAlerts");
inline constexpr StoreKey kUserDisablesUnreliableAccesorryAlerts =
    contractKey(kAlertsDefaults, "userDisablesUnreliableAccesorryAlerts");
inline constexpr StoreKey kUserDisablesUnsupportedChargingAlerts =
    contractKey(kAlertsDefaults, "userDisablesUnsupportedChargingAlerts");

// Camera_Defaults: the Camera page and the Camera library.
inline constexpr StoreKey kUserSetAlwaysHDROn = contractKey(kCameraDefaults, "userSetAlwaysHDROn");
inline constexpr StoreKey kUserRequestsTapTapFlip = contractKey(kCameraDefaults, "userRequestsTapTapFlip");
inline constexpr StoreKey kUserWantsFlashWarning = contractKey(kCameraDefaults, "userWantsFlashWarning");

// Folders_Defaults: the Folders page, its Quick Edit page and the SpringBoard library.
inline constexpr StoreKey kFoldersHideIconBlur = contractKey(kFoldersDefaults, "foldersHideIconBlur");
inline constexpr StoreKey kFoldersHideIconGrid = contractKey(kFoldersDefaults, "foldersHideIconGrid");
inline constexpr StoreKey kFoldersHideOpenBackgroundBlur =
    contractKey(kFoldersDefaults, "foldersHideOpenBackgroundBlur");
inline constexpr StoreKey kFoldersHideOpenBlur = contractKey(kFoldersDefaults, "foldersHideOpenBlur");
inline constexpr StoreKey kFoldersHideOpenTitle = contractKey(kFoldersDefaults, "foldersHideOpenTitle");
inline constexpr StoreKey kFoldersCloseOnAppLaunch = contractKey(kFoldersDefaults, "foldersCloseOnAppLaunch");

// Phone_Defaults: the Phone page and the Phone library.
inline constexpr StoreKey kUserDisablesContactsTab = contractKey(kPhoneDefaults, "userDisablesContactsTab");
inline constexpr StoreKey kUserDisablesKeypadTab = contractKey(kPhoneDefaults, "userDisablesKeypadTab");
inline constexpr StoreKey kUserDisablesFavoritesTab = contractKey(kPhoneDefaults, "userDisablesFavoritesTab");
inline constexpr StoreKey kUserDisablesRecentsTab = contractKey(kPhoneDefaults, "userDisablesRecentsTab");
inline constexpr StoreKey kUserDisablesVoicemailTab = contractKey(kPhoneDefaults, "userDisablesVoicemailTab");
inline constexpr StoreKey kUserDisablesCellularLogs = contractKey(kPhoneDefaults, "userDisablesCellularLogs");
inline constexpr StoreKey kUserDisablesFTAudioLogs = contractKey(kPhoneDefaults, "userDisablesFTAudioLogs");
inline constexpr StoreKey kUserDisablesFTVideoLogs = contractKey(kPhoneDefaults, "userDisablesFTVideoLogs");
inline constexpr StoreKey kUserDisablesTPPartyLogs = contractKey(kPhoneDefaults, "userDisablesTPPartyLogs");

// Preference_Defaults: the Settings page and the UIKit library (in the Settings app).
inline constexpr StoreKey kUserRequestsDisablingAppSpecs =
    contractKey(kPreferenceDefaults, "userRequestsDisablingAppSpecs");
inline constexpr StoreKey kUserRequestsRemovingSoftwareBadge =
    contractKey(kPreferenceDefaults, "userRequestsRemovingSoftwareBadge");
inline constexpr StoreKey kUserRequests103PasscodeDash =
    contractKey(kPreferenceDefaults, "userRequests103PasscodeDash");

// SystemWide_Defaults: the System Wide page and the UIKit library.
inline constexpr StoreKey kUserRequestsKeyboardHaptics =
    contractKey(kSystemWideDefaults, "userRequestsKeyboardHaptics");
inline constexpr StoreKey kUserHidesKeyboardDictationKey =
    contractKey(kSystemWideDefaults, "userHidesKeyboardDictationKey");
inline constexpr StoreKey kUserHidesTableSeperators =
    contractKey(kSystemWideDefaults, "userHidesTableSeperators");

// StatusBar_Defaults: the Status Bar page, its carrier strings page and the UIKit library.
inline constexpr StoreKey kUserRequestsUnboldStatusBar =
    contractKey(kStatusBarDefaults, "userRequestsUnboldStatusBar");
inline constexpr StoreKey kUserDisablesBreadcrumbs =
    contractKey(kStatusBarDefaults, "userDisablesBreadcrumbs");
inline constexpr StoreKey kUsesCustomCarrierText = contractKey(kStatusBarDefaults, "usesCustomCarrierText");
inline constexpr StoreKey kUserCustomCarrierText = contractKey(kStatusBarDefaults, "userCustomCarrierText");
inline constexpr StoreKey kUserRequestsCustomNoServiceString =
    contractKey(kStatusBarDefaults, "userRequestsCustomNoServiceString");
inline constexpr StoreKey kUserCustomNoServiceText =
    contractKey(kStatusBarDefaults, "userCustomNoServiceText");
inline constexpr StoreKey kUserRequestsCustomSearchingString =
    contractKey(kStatusBarDefaults, "userRequestsCustomSearchingString");
inline constexpr StoreKey kUserCustomSearchingText =
    contractKey(kStatusBarDefaults, "userCustomSearchingText");
inline constexpr StoreKey kUserRequestsCustomWifiCallingString =
    contractKey(kStatusBarDefaults, "userRequestsCustomWifiCallingString");
inline constexpr StoreKey kUserCustomWifiCarrierText =
    contractKey(kStatusBarDefaults, "userCustomWifiCarrierText");

}  // namespace key
}  // namespace store
