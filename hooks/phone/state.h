// Velumo_Phone's per-process state: its flags and the implementations its hooks replaced.
#pragma once

#include "hook_scheme/hook_library.h"
#include "platform/hosts/messages.h"
#include "platform/objc/objc.h"

namespace velumo_phone {

using objc::BOOL;
using objc::id;
using objc::ImpFor;
using objc::SEL;

namespace msg {
using namespace hosts::msg;
}

// Every `shows...` answer of the host has this type.
using AnswerImp = ImpFor<msg::showsPhoneVoicemail>;

struct State : hook_scheme::HookLibraryState {
  bool hideFavorites = false;
  bool hideRecents = false;
  bool hideKeypad = false;
  bool hideContacts = false;
  bool hideVoicemail = false;
  bool hideCellularCalls = false;
  bool hideFaceTimeAudioCalls = false;
  bool hideFaceTimeVideoCalls = false;
  bool hideThirdPartyCalls = false;

  ImpFor<msg::showFavoritesTab_recentsTab_contactsTab_keypadTab_voicemailTab> showTabs = nullptr;
  AnswerImp showsPhoneVoicemail = nullptr;
  AnswerImp showsPhoneDialer = nullptr;
  AnswerImp showsThirdPartyRecents = nullptr;
  AnswerImp showsFaceTimeVideoRecents = nullptr;
  AnswerImp showsFaceTimeAudioRecents = nullptr;
  AnswerImp showsTelephonyRecents = nullptr;
};

}  // namespace velumo_phone
