// Velumo_UIKit's per-process state: its thirteen flags, its four exported carrier texts and the
// implementations its hooks replaced.
#pragma once

#include "hook_scheme/hook_library.h"
#include "platform/hosts/messages.h"
#include "platform/objc/objc.h"
#include "platform/uikit/keyboard.h"

namespace velumo_uikit {

using objc::BOOL;
using objc::id;
using objc::ImpFor;
using objc::Ref;
using objc::SEL;
using Text = Ref<foundation::NSString>;

namespace msg {
using namespace hosts::msg;

// The library's own messages, added to the keyboard: the device's haptic engine, and one haptic
// feedback through it.
inline constexpr objc::Message<"tapticEngine", Ref<objc::Object>()> tapticEngine;
inline constexpr objc::Message<"tapticFeedback:", void(int)> tapticFeedback;
}  // namespace msg

struct State : hook_scheme::HookLibraryState {
  bool noBreadcrumbs = false;
  bool hideDictationKey = false;
  bool hideSeparators = false;
  bool keyboardHaptics = false;
  bool passcodeDots = false;
  bool removeBadges = false;
  bool noAppSection = false;
  bool unboldStatusBar = false;
  bool customCarrier = false;
  bool customWifiCallingText = false;
  bool customSearchingText = false;
  bool customNoServiceText = false;

  // Exported as kCustomCarrierText, kCustomWifiCarrierText, kCustomSearchingCarrierText and
  // kCustomNoServiceCarrierText.
  Text carrierText = foundation::NSString::make("Velumo");
  Text wifiCarrierText = foundation::NSString::make("Velumo");
  Text searchingText = foundation::NSString::make("Searching...");
  Text noServiceText = foundation::NSString::make("No Service");

  ImpFor<msg::initWithNumberOfEntryFields> initPasscodeField = nullptr;
  ImpFor<msg::setAttributedString> setAttributedString = nullptr;
  ImpFor<msg::updateForContentType_serviceString_serviceCrossfadeString_maxWidth_actions> updateServiceItem =
      nullptr;
  ImpFor<msg::textStyle> timeTextStyle = nullptr;
  ImpFor<msg::shouldShowDictationKey> shouldShowDictationKey = nullptr;
  ImpFor<msg::touchesBegan_withEvent> keyboardTouchesBegan = nullptr;
  ImpFor<msg::canShowBreadcrumbs> canShowBreadcrumbs = nullptr;
  ImpFor<msg::setSeparatorStyle> setSeparatorStyle = nullptr;
  ImpFor<msg::separatorStyle> separatorStyle = nullptr;
  ImpFor<msg::_setSeparatorHidden> setCellSeparatorHidden = nullptr;
  ImpFor<msg::_separatorHidden> cellSeparatorHidden = nullptr;
  ImpFor<msg::layoutSubviews> badgedCellLayoutSubviews = nullptr;
  ImpFor<msg::badgeWithInteger> badgeWithInteger = nullptr;
  ImpFor<msg::_loadThirdPartySpecifiersWithCompletion> loadThirdPartySpecifiers = nullptr;
};

inline State& state() {
  return hook_scheme::hookState<State>();
}

// Whether the master flag and `flag` are both on.
inline bool active(bool State::*flag) {
  const State& s = state();
  return s.master && s.*flag;
}

}  // namespace velumo_uikit
