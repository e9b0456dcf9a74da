// The settings a settings page writes and a hook library reads (store/keys.h).
#pragma once

#include "store/store_key.h"

namespace store::key {
using detail::contractKey;

// Camera_Defaults: the Camera page and the Camera library.
inline constexpr StoreKey kUserSetAlwaysHDROn = contractKey(kCameraDefaults, "userSetAlwaysHDROn");
// The quoted text is the name both sides must agree on. The constant can be renamed freely, but a
// new text points to a different entry, and a value stored under the old one is no longer found.
inline constexpr StoreKey kUserRequestsTapTapFlip = contractKey(kCameraDefaults, "userRequestsTapTapFlip");
inline constexpr StoreKey kUserWantsFlashWarning = contractKey(kCameraDefaults, "userWantsFlashWarning");

// Phone_Defaults: the Phone page and the Phone library.
inline constexpr StoreKey kUserDisablesContactsTab = contractKey(kPhoneDefaults, "userDisablesContactsTab");
// The five tabs have a key each and nothing here ties them together, so a reader has to cope with
// any combination, all five set included.
inline constexpr StoreKey kUserDisablesKeypadTab = contractKey(kPhoneDefaults, "userDisablesKeypadTab");
inline constexpr StoreKey kUserDisablesFavoritesTab = contractKey(kPhoneDefaults, "userDisablesFavoritesTab");
inline constexpr StoreKey kUserDisablesRecentsTab = contractKey(kPhoneDefaults, "userDisablesRecentsTab");
inline constexpr StoreKey kUserDisablesVoicemailTab = contractKey(kPhoneDefaults, "userDisablesVoicemailTab");
// The four kinds of log are separate keys too; setting one says nothing about the other three.
inline constexpr StoreKey kUserDisablesCellularLogs = contractKey(kPhoneDefaults, "userDisablesCellularLogs");
inline constexpr StoreKey kUserDisablesFTAudioLogs = contractKey(kPhoneDefaults, "userDisablesFTAudioLogs");
inline constexpr StoreKey kUserDisablesFTVideoLogs = contractKey(kPhoneDefaults, "userDisablesFTVideoLogs");
inline constexpr StoreKey kUserDisablesTPPartyLogs = contractKey(kPhoneDefaults, "userDisablesTPPartyLogs");

// Preference_Defaults: the Settings page and the UIKit library (in the Settings app).
inline constexpr StoreKey kUserRequestsDisablingAppSpecs =
    contractKey(kPreferenceDefaults, "userRequestsDisablingAppSpecs");
// The area is part of the key: the same text under another area would name another entry.
inline constexpr StoreKey kUserRequestsRemovingSoftwareBadge =
    contractKey(kPreferenceDefaults, "userRequestsRemovingSoftwareBadge");
// The digits belong to the stored text as much as the letters do.
inline constexpr StoreKey kUserRequests103PasscodeDash =
    contractKey(kPreferenceDefaults, "userRequests103PasscodeDash");

// StatusBar_Defaults: the Status Bar page, its carrier strings page and the UIKit library.
inline constexpr StoreKey kUserRequestsUnboldStatusBar =
    contractKey(kStatusBarDefaults, "userRequestsUnboldStatusBar");
inline constexpr StoreKey kUserDisablesBreadcrumbs =
    contractKey(kStatusBarDefaults, "userDisablesBreadcrumbs");
// Begins with "uses", unlike the keys around it, so a search for "userRequests" does not find it.
// It goes with the carrier text on the next line.
inline constexpr StoreKey kUsesCustomCarrierText = contractKey(kStatusBarDefaults, "usesCustomCarrierText");
inline constexpr StoreKey kUserCustomCarrierText = contractKey(kStatusBarDefaults, "userCustomCarrierText");
inline constexpr StoreKey kUserRequestsCustomNoServiceString =
    contractKey(kStatusBarDefaults, "userRequestsCustomNoServiceString");
// The replacement text has its own entry beside the key that requests it, so writing one leaves
// the other as it was. The searching and Wi-Fi pairs below are split the same way.
inline constexpr StoreKey kUserCustomNoServiceText =
    contractKey(kStatusBarDefaults, "userCustomNoServiceText");
inline constexpr StoreKey kUserRequestsCustomSearchingString =
    contractKey(kStatusBarDefaults, "userRequestsCustomSearchingString");
inline constexpr StoreKey kUserCustomSearchingText =
    contractKey(kStatusBarDefaults, "userCustomSearchingText");
inline constexpr StoreKey kUserRequestsCustomWifiCallingString =
    contractKey(kStatusBarDefaults, "userRequestsCustomWifiCallingString");
// Pairs with the key above although the wording differs, "WifiCarrier" here and "WifiCalling"
// there; neither name can be derived from the other.
inline constexpr StoreKey kUserCustomWifiCarrierText =
    contractKey(kStatusBarDefaults, "userCustomWifiCarrierText");

// SystemWide_Defaults: the System Wide page and the UIKit library.
inline constexpr StoreKey kUserRequestsKeyboardHaptics =
    contractKey(kSystemWideDefaults, "userRequestsKeyboardHaptics");
inline constexpr StoreKey kUserHidesKeyboardDictationKey =
    contractKey(kSystemWideDefaults, "userHidesKeyboardDictationKey");
// The spelling is part of the stored name, so it must stay letter for letter as it is for existing
// values to be found.
inline constexpr StoreKey kUserHidesTableSeperators =
    contractKey(kSystemWideDefaults, "userHidesTableSeperators");

}  // namespace store::key
