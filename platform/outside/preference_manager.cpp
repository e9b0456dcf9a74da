/*
 * Answers boolean settings from the store through a runtime class whose getters are generated from
 * a table. The table drives both ends: the class definition registers a method for each row, and
 * the shared implementation searches the same rows to turn the selector it received back into a
 * dictionary and a key. The manager object holds no settings, since a getter reads the store again
 * at every call. Setting up a process only adds the class to its runtime; the single manager is
 * made when it is first asked for.
 */
#include "platform/outside/preference_manager.h"

#include <string_view>

#include "platform/device/process.h"
#include "platform/foundation/foundation.h"
#include "platform/objc/registration.h"
#include "platform/objc/send.h"
#include "platform/outside/messages.h"
#include "store/keys.h"
#include "store/names.h"
#include "store/read.h"

namespace outside {

namespace {

using objc::BOOL;
using objc::id;
using objc::Object;
using objc::Ref;
using objc::SEL;

// One getter: the setting it answers, and its selector where that is not named as the key.
struct Getter {
  // Carries both halves of the lookup: `dictionary` names the area to read and `key` the entry
  // within it.
  store::StoreKey setting;
  const char* selectorName = nullptr;

  // Registration and lookup both take the name from here, so the two cannot disagree. An override
  // changes only the message name: the row with "useCustomCallToAction" is called by that name,
  // but its value is still read under `setting.key`.
  const char* selector() const { return selectorName ? selectorName : setting.key; }
};

// Every getter Quick Edit asks for. Only `useCustomCallToAction` is named differently from its key.
constexpr Getter kGetters[] = {
    {store::key::kUserRequestsQuickEditMenu},
    {store::key::kUserRequestsFadingLabelsInEditMode},
    {store::key::kUserRequestsDynamicAlerts},
    {store::key::kUserDisablesAirplaneModeAlerts},
    {store::key::kUserDisablesCellDataAccesorryAlerts},
    {store::key::kUserDisablesEdgeAlerts},
    {store::key::kUserDisablesGameCenterAccesorryAlerts},
    {store::key::kUserDisablesLocationImprovedAlerts},
    {store::key::kUserDisablesLowPowerAlerts},
    {store::key::kUserDisablesLowSpaceAlerts},
    {store::key::kUserDisablesNoSimAlerts},
    {store::key::kUserDisablesShakeToUndoAlerts},
    {store::key::kUserDisablesUnreliableAccesorryAlerts},
    {store::key::kUserDisablesUnsupportedChargingAlerts},
    {store::key::kDisablePopFromSide},
    {store::key::kPlayInitialHapticFeedback},
    {store::key::kPlayCommitHapticFeedback},
    {store::key::kHideSwitcherIconAndLabel},
    {store::key::kUserLimitsMaxSwitcherCards},
    {store::key::kUsesCustomCCBlurStength},
    {store::key::kDisableCCOnLockScreen},
    {store::key::kDisableToggleColors},
    {store::key::kControlCenterFirstSwipe},
    {store::key::kUsingOldCCBounce},
    {store::key::kUserRequestsSereval},
    {store::key::kUseCustomCCBackgroundColor},
    {store::key::kUserDisablesBackgroundBlur},
    {store::key::kUsesCustomDockBlur},
    {store::key::kFoldersHideIconBlur},
    {store::key::kFoldersHideIconGrid},
    {store::key::kFoldersHideOpenBackgroundBlur},
    {store::key::kFoldersHideOpenBlur},
    {store::key::kFoldersHideOpenTitle},
    {store::key::kFoldersCloseOnAppLaunch},
    {store::key::kShortcutsColorizeBlur},
    {store::key::kShortcutsColorizeLabels},
    {store::key::kShortcutsHideBackgroundBlur},
    {store::key::kShortcutsDimIcons},
    {store::key::kShortcutsHideDividerLines},
    {store::key::kHidePageDots},
    {store::key::kDisableWallpaperZoom},
    {store::key::kHideWallpaperGradient},
    {store::key::kSuppressWallpaperParallax},
    {store::key::kDisablesBlueUpdateDot},
    {store::key::kDisablesOrangeBetaDot},
    {store::key::kHidesAllIconBadges},
    {store::key::kHideDockBadges},
    {store::key::kHideFolderBadges},
    {store::key::kDisablesShadowWhenTapped},
    {store::key::kSupressesIconJittering},
    {store::key::kHidesLabelShadow},
    {store::key::kHidesAllIconLabels},
    {store::key::kHidesDockedIconLabels},
    {store::key::kHidesFolderIconLabels},
    {store::key::kShowCallToActionImmediatly},
    {store::key::kUserRequestsCustomCameraApp},
    {store::key::kDisableLSDateTime},
    {store::key::kDisableCameraPage},
    {store::key::kDisableLSPageDots},
    {store::key::kDisableLSTodayPage},
    {store::key::kShowTimeInLSStatusBar},
    {store::key::kDisableLSPSBlur},
    {store::key::kDisableLSPSBlurDarkening},
    {store::key::kHideCancelButton},
    {store::key::kHideEmergencyButton},
    {store::key::kUseCustomActionText, "useCustomCallToAction"},
    {store::key::kNcDisabledOnLockScreen},
    {store::key::kNcShowOnFirstSwipe},
    {store::key::kNcSwipeLocationDeterminesPage},
    {store::key::kUserDefaultsNotificationToClearState},
    {store::key::kUserDefaultsNotificationToClearAll},
    {store::key::kNcExtendToBottom},
    {store::key::kNcExtendToTop},
    {store::key::kNcHideBottomSeparator},
    {store::key::kNcHideChevronView},
    {store::key::kNcDisablePageControl},
    {store::key::kNcDisableSearchBar},
    {store::key::kNcHideStatusBar},
    {store::key::kNcHideTopSeparator},
    {store::key::kNcHidesWidgetsFooter},
    {store::key::kIsNotificationCenterCustomText},
    {store::key::kDisablesActivitySTBIcon},
    {store::key::kDisablesAirplaneSTBIcon},
    {store::key::kDisablesAlarmSTBIcon},
    {store::key::kDisablesAssistantSTBIcon},
    {store::key::kDisablesBatterySTBIcon},
    {store::key::kDisablesBluetoothSTBIcon},
    {store::key::kDisablesBluetoothBatterySTBIcon},
    {store::key::kDisablesCallForwardSTBIcon},
    {store::key::kDisablesCarplaySTBIcon},
    {store::key::kDisablesCarrierSTBIcon},
    {store::key::kDisablesClockCenterSTBIcon},
    {store::key::kDisablesClockAMPMSTBIcon},
    {store::key::kDisablesDataNetworksSTBIcon},
    {store::key::kDisablesDNDSTBIcon},
    {store::key::kDisablesHeadphonesSTBIcon},
    {store::key::kDisablesNoServiceSTBIcon},
    {store::key::kDisablesLocationSTBIcon},
    {store::key::kDisablesRotationSTBIcon},
    {store::key::kDisablesSignalSTBIcon},
    {store::key::kDisablesStudentSTBIcon},
    {store::key::kDisablesTetheringSTBIcon},
    {store::key::kDisablesTTYSTBIcon},
    {store::key::kDisablesVPNSTBIcon},
    {store::key::kDisablesWaterSTBIcon},
};

// Declares no getters in C++. They exist only as entries in the class definition, so they are
// reached by sending a message, not by a member call.
class TKVLUPrefManager : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = kPreferenceManagerClassName;
};

// Held in the runtime's local storage rather than in a static, so managers are not shared between
// runtimes. The Ref keeps the manager alive after a caller lets go of it.
struct SharedManager {
  Ref<TKVLUPrefManager> manager;
};

// Creates the manager at the first call and returns the same one afterwards. It needs a current
// runtime, because the pointer is dereferenced at once.
Ref<objc::Object> sharedPrefs() {
  SharedManager& shared = objc::Runtime::current()->local<SharedManager>();
  if (!shared.manager) shared.manager = objc::alloc<TKVLUPrefManager>();
  return shared.manager;
}

// Every getter shares this implementation; the selector says which key is asked.
BOOL answer(id, SEL cmd) {
  // Compares selectors, not strings, which relies on sel_registerName giving the same SEL for the
  // same name. The first matching row wins, so selector names in the table must stay unique: a
  // later row with a repeated name would never be read.
  for (const Getter& getter : kGetters)
    if (objc::sel_registerName(getter.selector()) == cmd) {
      // Held in a local so that the dictionary outlives the lookup and the conversion of the value
      // found in it.
      const Ref<foundation::NSDictionary> area = store::readDictionary(getter.setting.dictionary);
      // A value without a boolean reading (an array, a dictionary, NaN) answers NO.
      return store::readBoolean(area->objectForKey(std::string_view(getter.setting.key))).value_or(false);
    }
  // Reached only for a selector that no row names. A setting that is merely unset takes the branch
  // above and gets its NO from value_or.
  return objc::NO;
}

}  // namespace

// Builds the method list at run time from the table, so a new row in kGetters is enough to give an
// existing store key its getter. Removing a row takes away both the method and its lookup.
objc::ClassDefinition preferenceManagerDefinition() {
  std::vector<objc::MethodEntry> methods{objc::classMethod<&sharedPrefs>(msg::sharedPrefs)};
  // These selectors are registered by name because the names come from table data, unlike
  // sharedPrefs, which has a message constant. All the entries point to the same function, which
  // can tell them apart only by the selector passed to it.
  for (const Getter& getter : kGetters)
    methods.push_back(objc::method<&answer>(objc::sel_registerName(getter.selector())));
  // The list is not used again, so it is moved into the definition instead of being copied.
  return {
      kPreferenceManagerClassName, "NSObject", &objc::makeInstance<TKVLUPrefManager>, std::move(methods), {}};
}

// Uses the runtime of the process it is given, while sharedPrefs uses whichever runtime is current
// when the message arrives. No setting is read here and no manager is made.
void setUpPreferenceManager(device::Process& process) {
  process.runtime().addClasses({preferenceManagerDefinition()});
}

}  // namespace outside
