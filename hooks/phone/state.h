// Velumo_Phone's per-process state: its flags and the implementations its hooks replaced.
#pragma once

#include "platform/objc/objc.h"
#include "store/hook_library.h"

namespace velumo_phone {

using objc::BOOL;
using objc::id;
using objc::SEL;

using ShowTabsImp = void (*)(id, SEL, BOOL favorites, BOOL recents, BOOL contacts, BOOL keypad,
                             BOOL voicemail);
using AnswerImp = BOOL (*)(id, SEL);

struct State : store::HookLibraryState {
  bool hideFavorites = false;
  bool hideRecents = false;
  bool hideKeypad = false;
  bool hideContacts = false;
  bool hideVoicemail = false;
  bool hideCellularCalls = false;
  bool hideFaceTimeAudioCalls = false;
  bool hideFaceTimeVideoCalls = false;
  bool hideThirdPartyCalls = false;

  ShowTabsImp showTabs = nullptr;
  AnswerImp showsPhoneVoicemail = nullptr;
  AnswerImp showsPhoneDialer = nullptr;
  AnswerImp showsThirdPartyRecents = nullptr;
  AnswerImp showsFaceTimeVideoRecents = nullptr;
  AnswerImp showsFaceTimeAudioRecents = nullptr;
  AnswerImp showsTelephonyRecents = nullptr;
};

}  // namespace velumo_phone
