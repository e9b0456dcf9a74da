/*
 * Filters what the Phone app shows, through one hook on the tab bar's setup message and six on
 * yes/no answers of the application object. The constructor fills the flags from the store file
 * before any hook goes in, and the reload observer refills them later. Hooks read the flags afresh
 * on each call, so a changed setting shows once the host next sends the message. Keypad and
 * voicemail are governed in both places, the other three tabs by the tab bar hook alone.
 */
#include "hooks/phone/library.h"

#include <array>

#include "hooks/phone/state.h"
#include "platform/device/app_catalogue.h"
#include "store/names.h"

namespace velumo_phone {
namespace {

using hook_scheme::FlagSource;
using hook_scheme::hookStep;

State& state() {
  return hook_scheme::hookState<State>();
}

// While the master flag is on, each tab is shown exactly when its flag is off, whatever the host
// asked for; otherwise the host's choices pass unchanged.
void showTabs(id self, SEL cmd, BOOL favorites, BOOL recents, BOOL contacts, BOOL keypad, BOOL voicemail) {
  const State& s = state();
  if (s.master) {
    // This can show a tab as well as hide one. With only hideKeypad set, a host call of YES, YES,
    // YES, YES, NO goes on as YES, YES, YES, NO, YES, so voicemail appears although the host left
    // it out.
    favorites = !s.hideFavorites;
    recents = !s.hideRecents;
    contacts = !s.hideContacts;
    keypad = !s.hideKeypad;
    voicemail = !s.hideVoicemail;
  }
  // Goes through the saved slot, since sending the message again would re-enter this hook.
  s.showTabs(self, cmd, favorites, recents, contacts, keypad, voicemail);
}

// A `shows...` answer of the host, turned to NO while the master flag and `Hide` are on.
template <bool State::*Hide, AnswerImp State::*Replaced>
BOOL unlessHidden(id self, SEL cmd) {
  const State& s = state();
  // Unlike showTabs this only takes away: with the flag off, a NO from the host stays NO.
  if (s.master && s.*Hide) return objc::NO;
  return (s.*Replaced)(self, cmd);
}

constexpr char kTabBarController[] = "PhoneTabBarController";
constexpr char kApplication[] = "MobilePhoneApplication";

const std::array kFlags{
    FlagSource<State>{store::key::kUserDisablesFavoritesTab, &State::hideFavorites},
    FlagSource<State>{store::key::kUserDisablesRecentsTab, &State::hideRecents},
    FlagSource<State>{store::key::kUserDisablesKeypadTab, &State::hideKeypad},
    FlagSource<State>{store::key::kUserDisablesContactsTab, &State::hideContacts},
    FlagSource<State>{store::key::kUserDisablesVoicemailTab, &State::hideVoicemail},
    FlagSource<State>{store::key::kUserDisablesCellularLogs, &State::hideCellularCalls},
    FlagSource<State>{store::key::kUserDisablesFTAudioLogs, &State::hideFaceTimeAudioCalls},
    FlagSource<State>{store::key::kUserDisablesFTVideoLogs, &State::hideFaceTimeVideoCalls},
    FlagSource<State>{store::key::kUserDisablesTPPartyLogs, &State::hideThirdPartyCalls},
};

// Each answer's slot is named twice, once for hookStep to fill and once for unlessHidden to call.
// All six share the type AnswerImp, so a mismatched pair still compiles and would call another
// message's implementation.
const std::array kSteps{
    hookStep<&State::showTabs, &showTabs>(
        kTabBarController, msg::showFavoritesTab_recentsTab_contactsTab_keypadTab_voicemailTab),
    hookStep<&State::showsPhoneVoicemail, &unlessHidden<&State::hideVoicemail, &State::showsPhoneVoicemail>>(
        kApplication, msg::showsPhoneVoicemail),
    hookStep<&State::showsPhoneDialer, &unlessHidden<&State::hideKeypad, &State::showsPhoneDialer>>(
        kApplication, msg::showsPhoneDialer),
    hookStep<&State::showsThirdPartyRecents,
             &unlessHidden<&State::hideThirdPartyCalls, &State::showsThirdPartyRecents>>(
        kApplication, msg::showsThirdPartyRecents),
    hookStep<&State::showsFaceTimeVideoRecents,
             &unlessHidden<&State::hideFaceTimeVideoCalls, &State::showsFaceTimeVideoRecents>>(
        kApplication, msg::showsFaceTimeVideoRecents),
    hookStep<&State::showsFaceTimeAudioRecents,
             &unlessHidden<&State::hideFaceTimeAudioCalls, &State::showsFaceTimeAudioRecents>>(
        kApplication, msg::showsFaceTimeAudioRecents),
    hookStep<&State::showsTelephonyRecents,
             &unlessHidden<&State::hideCellularCalls, &State::showsTelephonyRecents>>(
        kApplication, msg::showsTelephonyRecents),
    hook_scheme::reloadObserverStep(),
};

// A removed Phone setting reverts to "not hidden" at the next reload.
const hook_scheme::HookLibrary<State> kLibrary{
    store::WhenAbsent::Clear, kFlags, {}, kSteps, {}, store::notification::kSettingsPhone,
};

}  // namespace
}  // namespace velumo_phone

device::LibraryImage velumoPhoneLibrary() {
  return {
      "Velumo_Phone", {device::kPhoneBundleId}, &hook_scheme::constructHookLibrary<velumo_phone::kLibrary>};
}
