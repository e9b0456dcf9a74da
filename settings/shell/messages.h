// The settings bundle's own messages, declared once (see platform/objc/message.h). Qualified lookup in
// `velumo::msg` also finds the messages of the frameworks below.
#pragma once

#include "platform/preferences/messages.h"

namespace velumo {

namespace msg {

using namespace preferences::msg;
using foundation::NSBundle;
using foundation::NSNotification;

// The row-update operations: what an area page's setter sends for a key whose switch shows or hides
// rows. Pages name theirs differently; all have this one signature (the switch's value, the key).
template <objc::SelectorLiteral Name>
using RowUpdateMessage = Message<Name, void(bool, NSString*)>;
// The default operation: PageDescription::rowUpdate() answers it for a page that has optional rows
// and names no other. areaPageDefinition() also checks the shared implementation against this
// message's type before registering it under the page's chosen name.
inline constexpr RowUpdateMessage<"updateSpecifiersWithValue:andKey:"> updateSpecifiersWithValue_andKey;
// A page picks this one through PageDescription::updateSelector; the setter then sends it instead
// of the default.
inline constexpr RowUpdateMessage<"updateAvailableSpecifiersWithValue:andKey:">
    updateAvailableSpecifiersWithValue_andKey;
// Differs from the first only in "For" against "With", but selectors match on their whole text, so
// a page must register the same one its setter sends.
inline constexpr RowUpdateMessage<"updateSpecifiersForValue:andKey:"> updateSpecifiersForValue_andKey;

// The control-centre area's colour, import and Flipswitch operations (the Icons page shares
// saveHexString:forKey:)
inline constexpr Message<"setControlCenterBackgroundColor", void()> setControlCenterBackgroundColor;
inline constexpr Message<"setTitleColor", void()> setTitleColor;
inline constexpr Message<"setSubtitleColor", void()> setSubtitleColor;
inline constexpr Message<"setBackgroundBlurColor", void()> setBackgroundBlurColor;
inline constexpr Message<"handleImportingLustrin2Colors:", void(preferences::PSSpecifier*)>
    handleImportingLustrin2Colors;
inline constexpr Message<"setColorForToggle:", void(preferences::PSSpecifier*)> setColorForToggle;
inline constexpr Message<"setColorForFlipswitchSpecifier:", void(preferences::PSSpecifier*)>
    setColorForFlipswitchSpecifier;
// Both arguments are strings, so the compiler cannot catch a swapped pair: the hex text goes
// first, the key second.
inline constexpr Message<"saveHexString:forKey:", void(NSString*, NSString*)> saveHexString_forKey;
inline constexpr Message<"ccDefaults", Ref<Object>()> ccDefaults;
// The accessor spelling of ccDefaults: "set", the name with its first letter raised, and a colon
// for the one argument.
inline constexpr Message<"setCcDefaults:", void(Object*)> setCcDefaults;

// TKVelumoCustomCCTimersListController
inline constexpr Message<"refreshTableCellForTimerWithKey:", void(NSNotification*)>
    refreshTableCellForTimerWithKey;
inline constexpr Message<"refreshTableForOrderChange", void()> refreshTableForOrderChange;

// TKVLUListItems
inline constexpr Message<"visualEffectBlurStrengthShortTitles", Ref<NSArray>()>
    visualEffectBlurStrengthShortTitles;
inline constexpr Message<"visualEffectBlurStrengthTitles", Ref<NSArray>()> visualEffectBlurStrengthTitles;
inline constexpr Message<"visualEffectBlurStrengthValues", Ref<NSArray>()> visualEffectBlurStrengthValues;
inline constexpr Message<"visualEffectSaturationAmountTitles", Ref<NSArray>()>
    visualEffectSaturationAmountTitles;
inline constexpr Message<"visualEffectSaturationAmountValues", Ref<NSArray>()>
    visualEffectSaturationAmountValues;
inline constexpr Message<"visualEffectTitlesIncludeTransparent:", Ref<NSArray>(bool)>
    visualEffectTitlesIncludeTransparent;
inline constexpr Message<"visualEffectValuesIncludeTransparent:", Ref<NSArray>(bool)>
    visualEffectValuesIncludeTransparent;

// TKVelumoLocalizer
inline constexpr Message<"loadLocalizedSpecifiersForSpecifiers:intoArray:", void(NSArray*, Ref<NSArray>*)>
    loadLocalizedSpecifiersForSpecifiers_intoArray;
inline constexpr Message<"localizationBundle", Ref<NSBundle>()> localizationBundle;
// The rows are changed in place and the same array comes back, so the caller's own rows are
// altered too.
inline constexpr Message<"localizedSpecifiersForSpecifiers:", Ref<NSArray>(NSArray*)>
    localizedSpecifiersForSpecifiers;
inline constexpr Message<"localizedSpecifiersForSpecifiers:inTable:", Ref<NSArray>(NSArray*, const NSString*)>
    localizedSpecifiersForSpecifiers_inTable;
// A key without an entry comes back as written, so the answer alone cannot tell a missing entry
// from a text that equals its key.
inline constexpr Message<"localizedStringForKey:", Ref<NSString>(const NSString*)> localizedStringForKey;
// The key goes first and the table second; a swapped pair would still compile.
inline constexpr Message<"localizedStringForKey:inTable:", Ref<NSString>(const NSString*, const NSString*)>
    localizedStringForKey_inTable;
// Sent to the class, not to an instance. The answer is typed as a plain Object, so a caller that
// needs the localizer's own C++ members has to cast it.
inline constexpr Message<"sharedLocalizer", Ref<Object>()> sharedLocalizer;

// TKVelumoAreaListController
inline constexpr Message<"Save", void()> Save;
// The pattern registers this only for a page with respringButton, and it answers null until
// loadView has made the button.
inline constexpr Message<"barButton", Ref<Object>()> barButton;
// Not every page answers this: the pattern's init asks respondsToSelector first, and the method is
// registered only when hasDynamicSpecs() is true.
inline constexpr Message<"createDynamicSpecs", void()> createDynamicSpecs;
// The notification carries the edited row as its object and the new value in its userInfo; the
// pattern ignores it if either is absent.
inline constexpr Message<"handleSavingSliderValueForChanges:", void(NSNotification*)>
    handleSavingSliderValueForChanges;
inline constexpr Message<"keyboardWillHide:", void(NSNotification*)> keyboardWillHide;
inline constexpr Message<"keyboardWillShow:", void(NSNotification*)> keyboardWillShow;
// The colon takes the sender that a bar button passes along with its action; the pattern's
// implementation does not use it. Save is declared without one, which UIKit accepts for an action
// as well.
inline constexpr Message<"respring:", void(Object*)> respring;
// Takes an object of any class: the pattern keeps a mutable dictionary as it is, copies a plain
// one, and puts an empty dictionary in place of anything else, null included.
inline constexpr Message<"setUserDefaults:", void(Object*)> setUserDefaults;
// Answers the page's working dictionary itself, not a copy. A change made through it shows in the
// page's reads without being stored, and a reference kept across a stored change goes stale,
// because the setter replaces the dictionary.
inline constexpr Message<"userDefaults", Ref<Object>()> userDefaults;

// TKVelumoSliderCell
inline constexpr Message<"presentPopup", void()> presentPopup;
inline constexpr Message<"typeMinus", void()> typeMinus;
inline constexpr Message<"typePoint", void()> typePoint;
inline constexpr Message<"labelText", Ref<UILabel>()> labelText;
inline constexpr Message<"footerText", Ref<UILabel>()> footerText;

// TKVelumoStepperCell
inline constexpr Message<"stepperPressed:", void(Object*)> stepperPressed;
inline constexpr Message<"stepper", Ref<uikit::UIStepper>()> stepper;
inline constexpr Message<"label", Ref<UILabel>()> label;

// TKVelumoColorPreviewTableCell
inline constexpr Message<"initWithSpecifier:", Ref<Object>(preferences::PSSpecifier*)> initWithSpecifier;

// TKVelumoSystemWideListController
inline constexpr Message<"setColorForSpecifier:", void(preferences::PSSpecifier*)> setColorForSpecifier;
// Has the same signature as saveHexString:forKey: but is a separate selector, so a class that
// answers one does not thereby answer the other.
inline constexpr Message<"saveHexColor:forKey:", void(NSString*, NSString*)> saveHexColor_forKey;

// TKVelumoPowerDownListController
inline constexpr Message<"saveHexString:forSpecifier:", void(NSString*, preferences::PSSpecifier*)>
    saveHexString_forSpecifier;

// TKVelumoLockScreenListController
inline constexpr Message<"setActionLabelColor", void()> setActionLabelColor;

// TKVelumoMusicListController
inline constexpr Message<"savePreferenceValue:forKey:", void(Object*, NSString*)> savePreferenceValue_forKey;

// TKVelumoNotificationCenterListController
inline constexpr Message<"presentBlurPickerForBackground", void()> presentBlurPickerForBackground;

// TKVelumoBackdropPickerCollectionViewCell
inline constexpr Message<"setStyle:", void(NSInteger)> setStyle;

// TKVelumoBackdropPickerViewController
inline constexpr Message<"initWithPreferenceKey:forDefaults:", Ref<Object>(const NSString*, const NSString*)>
    initWithPreferenceKey_forDefaults;
// The style is an int here but an NSInteger in setStyle:. On 64-bit systems the two differ in
// width, so an implementation has to use the type declared for its own message.
inline constexpr Message<"tappedOnCellWithStyle:", void(int)> tappedOnCellWithStyle;

// VelumoListController
inline constexpr Message<"increaseAlpha", void()> increaseAlpha;

}  // namespace msg
}  // namespace velumo
