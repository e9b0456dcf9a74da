#include "platform/outside/preference_manager.h"

#include <string_view>

#include "platform/device/process.h"
#include "platform/foundation/foundation.h"
#include "platform/objc/registration.h"
#include "platform/objc/send.h"
#include "platform/outside/messages.h"
#include "store/names.h"
#include "store/read.h"

namespace outside {

namespace {

using objc::BOOL;
using objc::id;
using objc::Object;
using objc::Ref;
using objc::SEL;

// One getter: its selector, and the key it answers in which dictionary.
struct Getter {
  const char* selector;
  std::string_view dictionary;
  std::string_view key;
};

// Every getter Quick Edit asks for. Only `useCustomCallToAction` is named differently from its key.
constexpr Getter kGetters[] = {
    {"userRequestsQuickEditMenu", store::kQuickEditDefaults, "userRequestsQuickEditMenu"},
    {"userRequestsFadingLabelsInEditMode", store::kQuickEditDefaults, "userRequestsFadingLabelsInEditMode"},
    {"userRequestsDynamicAlerts", store::kAlertsDefaults, "userRequestsDynamicAlerts"},
    {"userDisablesAirplaneModeAlerts", store::kAlertsDefaults, "userDisablesAirplaneModeAlerts"},
    {"userDisablesCellDataAccesorryAlerts", store::kAlertsDefaults, "userDisablesCellDataAccesorryAlerts"},
    {"userDisablesEdgeAlerts", store::kAlertsDefaults, "userDisablesEdgeAlerts"},
    {"userDisablesGameCenterAccesorryAlerts", store::kAlertsDefaults,
     "userDisablesGameCenterAccesorryAlerts"},
    {"userDisablesLocationImprovedAlerts", store::kAlertsDefaults, "userDisablesLocationImprovedAlerts"},
    {"userDisablesLowPowerAlerts", store::kAlertsDefaults, "userDisablesLowPowerAlerts"},
    {"userDisablesLowSpaceAlerts", store::kAlertsDefaults, "userDisablesLowSpaceAlerts"},
    {"userDisablesNoSimAlerts", store::kAlertsDefaults, "userDisablesNoSimAlerts"},
    {"userDisablesShakeToUndoAlerts", store::kAlertsDefaults, "userDisablesShakeToUndoAlerts"},
    {"userDisablesUnreliableAccesorryAlerts", store::kAlertsDefaults,
     "userDisablesUnreliableAccesorryAlerts"},
    {"userDisablesUnsupportedChargingAlerts", store::kAlertsDefaults,
     "userDisablesUnsupportedChargingAlerts"},
    {"disablePopFromSide", store::kAppSwitcherDefaults, "disablePopFromSide"},
    {"playInitialHapticFeedback", store::kAppSwitcherDefaults, "playInitialHapticFeedback"},
    {"playCommitHapticFeedback", store::kAppSwitcherDefaults, "playCommitHapticFeedback"},
    {"hideSwitcherIconAndLabel", store::kAppSwitcherDefaults, "hideSwitcherIconAndLabel"},
    {"userLimitsMaxSwitcherCards", store::kAppSwitcherDefaults, "userLimitsMaxSwitcherCards"},
    {"usesCustomCCBlurStength", store::kControlCenterDefaults, "usesCustomCCBlurStength"},
    {"disableCCOnLockScreen", store::kControlCenterDefaults, "disableCCOnLockScreen"},
    {"disableToggleColors", store::kControlCenterDefaults, "disableToggleColors"},
    {"controlCenterFirstSwipe", store::kControlCenterDefaults, "controlCenterFirstSwipe"},
    {"usingOldCCBounce", store::kControlCenterDefaults, "usingOldCCBounce"},
    {"userRequestsSereval", store::kControlCenterDefaults, "userRequestsSereval"},
    {"useCustomCCBackgroundColor", store::kControlCenterDefaults, "useCustomCCBackgroundColor"},
    {"userDisablesBackgroundBlur", store::kDockDefaults, "userDisablesBackgroundBlur"},
    {"usesCustomDockBlur", store::kDockDefaults, "usesCustomDockBlur"},
    {"foldersHideIconBlur", store::kFoldersDefaults, "foldersHideIconBlur"},
    {"foldersHideIconGrid", store::kFoldersDefaults, "foldersHideIconGrid"},
    {"foldersHideOpenBackgroundBlur", store::kFoldersDefaults, "foldersHideOpenBackgroundBlur"},
    {"foldersHideOpenBlur", store::kFoldersDefaults, "foldersHideOpenBlur"},
    {"foldersHideOpenTitle", store::kFoldersDefaults, "foldersHideOpenTitle"},
    {"foldersCloseOnAppLaunch", store::kFoldersDefaults, "foldersCloseOnAppLaunch"},
    {"shortcutsColorizeBlur", store::kForceTouchDefaults, "shortcutsColorizeBlur"},
    {"shortcutsColorizeLabels", store::kForceTouchDefaults, "shortcutsColorizeLabels"},
    {"shortcutsHideBackgroundBlur", store::kForceTouchDefaults, "shortcutsHideBackgroundBlur"},
    {"shortcutsDimIcons", store::kForceTouchDefaults, "shortcutsDimIcons"},
    {"shortcutsHideDividerLines", store::kForceTouchDefaults, "shortcutsHideDividerLines"},
    {"hidePageDots", store::kHomeScreenDefaults, "hidePageDots"},
    {"disableWallpaperZoom", store::kHomeScreenDefaults, "disableWallpaperZoom"},
    {"hideWallpaperGradient", store::kHomeScreenDefaults, "hideWallpaperGradient"},
    {"suppressWallpaperParallax", store::kHomeScreenDefaults, "suppressWallpaperParallax"},
    {"disablesBlueUpdateDot", store::kIconDefaults, "disablesBlueUpdateDot"},
    {"disablesOrangeBetaDot", store::kIconDefaults, "disablesOrangeBetaDot"},
    {"hidesAllIconBadges", store::kIconDefaults, "hidesAllIconBadges"},
    {"hideDockBadges", store::kIconDefaults, "hideDockBadges"},
    {"hideFolderBadges", store::kIconDefaults, "hideFolderBadges"},
    {"disablesShadowWhenTapped", store::kIconDefaults, "disablesShadowWhenTapped"},
    {"supressesIconJittering", store::kIconDefaults, "supressesIconJittering"},
    {"hidesLabelShadow", store::kIconDefaults, "hidesLabelShadow"},
    {"hidesAllIconLabels", store::kIconDefaults, "hidesAllIconLabels"},
    {"hidesDockedIconLabels", store::kIconDefaults, "hidesDockedIconLabels"},
    {"hidesFolderIconLabels", store::kIconDefaults, "hidesFolderIconLabels"},
    {"showCallToActionImmediatly", store::kLockScreenDefaults, "showCallToActionImmediatly"},
    {"userRequestsCustomCameraApp", store::kLockScreenDefaults, "userRequestsCustomCameraApp"},
    {"disableLSDateTime", store::kLockScreenDefaults, "disableLSDateTime"},
    {"disableCameraPage", store::kLockScreenDefaults, "disableCameraPage"},
    {"disableLSPageDots", store::kLockScreenDefaults, "disableLSPageDots"},
    {"disableLSTodayPage", store::kLockScreenDefaults, "disableLSTodayPage"},
    {"showTimeInLSStatusBar", store::kLockScreenDefaults, "showTimeInLSStatusBar"},
    {"disableLSPSBlur", store::kLockScreenDefaults, "disableLSPSBlur"},
    {"disableLSPSBlurDarkening", store::kLockScreenDefaults, "disableLSPSBlurDarkening"},
    {"hideCancelButton", store::kLockScreenDefaults, "hideCancelButton"},
    {"hideEmergencyButton", store::kLockScreenDefaults, "hideEmergencyButton"},
    {"useCustomCallToAction", store::kLockScreenDefaults, "useCustomActionText"},
    {"ncDisabledOnLockScreen", store::kNotificationCenterDefaults, "ncDisabledOnLockScreen"},
    {"ncShowOnFirstSwipe", store::kNotificationCenterDefaults, "ncShowOnFirstSwipe"},
    {"ncSwipeLocationDeterminesPage", store::kNotificationCenterDefaults, "ncSwipeLocationDeterminesPage"},
    {"userDefaultsNotificationToClearState", store::kNotificationCenterDefaults,
     "userDefaultsNotificationToClearState"},
    {"userDefaultsNotificationToClearAll", store::kNotificationCenterDefaults,
     "userDefaultsNotificationToClearAll"},
    {"ncExtendToBottom", store::kNotificationCenterDefaults, "ncExtendToBottom"},
    {"ncExtendToTop", store::kNotificationCenterDefaults, "ncExtendToTop"},
    {"ncHideBottomSeparator", store::kNotificationCenterDefaults, "ncHideBottomSeparator"},
    {"ncHideChevronView", store::kNotificationCenterDefaults, "ncHideChevronView"},
    {"ncDisablePageControl", store::kNotificationCenterDefaults, "ncDisablePageControl"},
    {"ncDisableSearchBar", store::kNotificationCenterDefaults, "ncDisableSearchBar"},
    {"ncHideStatusBar", store::kNotificationCenterDefaults, "ncHideStatusBar"},
    {"ncHideTopSeparator", store::kNotificationCenterDefaults, "ncHideTopSeparator"},
    {"ncHidesWidgetsFooter", store::kNotificationCenterDefaults, "ncHidesWidgetsFooter"},
    {"isNotificationCenterCustomText", store::kNotificationCenterDefaults, "isNotificationCenterCustomText"},
    {"disablesActivitySTBIcon", store::kStatusBarDefaults, "disablesActivitySTBIcon"},
    {"disablesAirplaneSTBIcon", store::kStatusBarDefaults, "disablesAirplaneSTBIcon"},
    {"disablesAlarmSTBIcon", store::kStatusBarDefaults, "disablesAlarmSTBIcon"},
    {"disablesAssistantSTBIcon", store::kStatusBarDefaults, "disablesAssistantSTBIcon"},
    {"disablesBatterySTBIcon", store::kStatusBarDefaults, "disablesBatterySTBIcon"},
    {"disablesBluetoothSTBIcon", store::kStatusBarDefaults, "disablesBluetoothSTBIcon"},
    {"disablesBluetoothBatterySTBIcon", store::kStatusBarDefaults, "disablesBluetoothBatterySTBIcon"},
    {"disablesCallForwardSTBIcon", store::kStatusBarDefaults, "disablesCallForwardSTBIcon"},
    {"disablesCarplaySTBIcon", store::kStatusBarDefaults, "disablesCarplaySTBIcon"},
    {"disablesCarrierSTBIcon", store::kStatusBarDefaults, "disablesCarrierSTBIcon"},
    {"disablesClockCenterSTBIcon", store::kStatusBarDefaults, "disablesClockCenterSTBIcon"},
    {"disablesClockAMPMSTBIcon", store::kStatusBarDefaults, "disablesClockAMPMSTBIcon"},
    {"disablesDataNetworksSTBIcon", store::kStatusBarDefaults, "disablesDataNetworksSTBIcon"},
    {"disablesDNDSTBIcon", store::kStatusBarDefaults, "disablesDNDSTBIcon"},
    {"disablesHeadphonesSTBIcon", store::kStatusBarDefaults, "disablesHeadphonesSTBIcon"},
    {"disablesNoServiceSTBIcon", store::kStatusBarDefaults, "disablesNoServiceSTBIcon"},
    {"disablesLocationSTBIcon", store::kStatusBarDefaults, "disablesLocationSTBIcon"},
    {"disablesRotationSTBIcon", store::kStatusBarDefaults, "disablesRotationSTBIcon"},
    {"disablesSignalSTBIcon", store::kStatusBarDefaults, "disablesSignalSTBIcon"},
    {"disablesStudentSTBIcon", store::kStatusBarDefaults, "disablesStudentSTBIcon"},
    {"disablesTetheringSTBIcon", store::kStatusBarDefaults, "disablesTetheringSTBIcon"},
    {"disablesTTYSTBIcon", store::kStatusBarDefaults, "disablesTTYSTBIcon"},
    {"disablesVPNSTBIcon", store::kStatusBarDefaults, "disablesVPNSTBIcon"},
    {"disablesWaterSTBIcon", store::kStatusBarDefaults, "disablesWaterSTBIcon"},
};

class TKVLUPrefManager : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = kPreferenceManagerClassName;
};

struct SharedManager {
  Ref<TKVLUPrefManager> manager;
};

Ref<objc::Object> sharedPrefs() {
  SharedManager& shared = objc::Runtime::current()->local<SharedManager>();
  if (!shared.manager) shared.manager = objc::alloc<TKVLUPrefManager>();
  return shared.manager;
}

// Every getter shares this implementation; the selector says which key is asked.
BOOL answer(id, SEL cmd) {
  for (const Getter& getter : kGetters)
    if (objc::sel_registerName(getter.selector) == cmd) {
      const Ref<foundation::NSDictionary> area = store::readDictionary(getter.dictionary);
      Object* value = area->objectForKey(getter.key);
      // A value without a boolean reading (an array, a dictionary) answers NO.
      return objc::respondsToSelector(value, msg::boolValue) && foundation::boolValue(value);
    }
  return objc::NO;
}

}  // namespace

objc::ClassDefinition preferenceManagerDefinition() {
  std::vector<objc::MethodEntry> methods{objc::classMethod<&sharedPrefs>(msg::sharedPrefs)};
  for (const Getter& getter : kGetters)
    methods.push_back(objc::method<&answer>(objc::sel_registerName(getter.selector)));
  return {
      kPreferenceManagerClassName, "NSObject", &objc::makeInstance<TKVLUPrefManager>, std::move(methods), {}};
}

void setUpPreferenceManager(device::Process& process) {
  process.runtime().addClasses({preferenceManagerDefinition()});
}

}  // namespace outside
