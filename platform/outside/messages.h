// The outside libraries' messages, declared once (see platform/objc/message.h). Qualified lookup in
// `outside::msg` also finds the messages of the frameworks below.
#pragma once

#include "platform/preferences/messages.h"

namespace outside {

class ACAccountType;
class FSSwitchPanel;
class PFColorAlert;

namespace msg {

using namespace preferences::msg;
using foundation::NSBundle;
using uikit::UIImage;

// PFColorAlert, and the colour picker's category on UIColor
inline constexpr Message<"colorAlertWithStartColor:showAlpha:", Ref<PFColorAlert>(uikit::UIColor*, bool)>
    colorAlertWithStartColor_showAlpha;
inline constexpr Message<"displayWithCompletion:", void(std::function<void(uikit::UIColor*)>)>
    displayWithCompletion;
inline constexpr Message<"hexFromColor:", Ref<NSString>(uikit::UIColor*)> hexFromColor;

// FSSwitchPanel
inline constexpr Message<"imageOfSwitchState:controlState:scale:forSwitchIdentifier:usingTemplate:",
                         Ref<UIImage>(NSInteger, NSInteger, double, const NSString*, const NSBundle*)>
    imageOfSwitchState_controlState_scale_forSwitchIdentifier_usingTemplate;
inline constexpr Message<"sharedPanel", Ref<FSSwitchPanel>()> sharedPanel;
inline constexpr Message<"switchIdentifiers", Ref<NSArray>()> switchIdentifiers;
inline constexpr Message<"titleForSwitchIdentifier:", Ref<NSString>(const NSString*)>
    titleForSwitchIdentifier;

// ACAccount, ACAccountType, ACAccountStore
inline constexpr Message<"username", Ref<NSString>()> username;
inline constexpr Message<"accountType", Ref<ACAccountType>()> accountType;
inline constexpr Message<"accountTypeWithAccountTypeIdentifier:", Ref<ACAccountType>(const NSString*)>
    accountTypeWithAccountTypeIdentifier;
inline constexpr Message<"accountsWithAccountType:", Ref<NSArray>(const ACAccountType*)>
    accountsWithAccountType;

// TKVLUPrefManager, the home-screen component's preference manager, which Quick Edit finds by name
inline constexpr Message<"sharedPrefs", Ref<Object>()> sharedPrefs;

}  // namespace msg
}  // namespace outside
