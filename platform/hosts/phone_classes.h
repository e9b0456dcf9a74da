// The Phone app's own classes that a library hooks: the application object, which says which
// parts of the app the device offers, and the tab bar controller, whose tabs are set only through
// `showFavoritesTab:recentsTab:contactsTab:keypadTab:voicemailTab:`.
#pragma once

#include <string>
#include <vector>

#include "platform/hosts/messages.h"
#include "platform/uikit/view_controller.h"

namespace hosts {

using foundation::BOOL;
using objc::Ref;

class MobilePhoneApplication : public uikit::UIResponder {
 public:
  static constexpr const char* kClassName = "MobilePhoneApplication";

  // The host's answers, each asked through send so a hook takes effect.
  BOOL showsPhoneVoicemail() { return objc::send<BOOL>(this, msg::showsPhoneVoicemail); }
  BOOL showsPhoneDialer() { return objc::send<BOOL>(this, msg::showsPhoneDialer); }
  BOOL showsThirdPartyRecents() { return objc::send<BOOL>(this, msg::showsThirdPartyRecents); }
  BOOL showsFaceTimeVideoRecents() { return objc::send<BOOL>(this, msg::showsFaceTimeVideoRecents); }
  BOOL showsFaceTimeAudioRecents() { return objc::send<BOOL>(this, msg::showsFaceTimeAudioRecents); }
  BOOL showsTelephonyRecents() { return objc::send<BOOL>(this, msg::showsTelephonyRecents); }

  static objc::ClassDefinition definition();

 protected:
  // Voicemail needs a phone line: offered on a phone, not on a pad. Everything else is offered.
  BOOL showsPhoneVoicemailImpl();
  BOOL offered() { return objc::YES; }
};

// The tabs, in the order the tab bar shows them.
enum class PhoneTab { Favorites, Recents, Contacts, Keypad, Voicemail };
const char* phoneTabName(PhoneTab tab);

class PhoneTabBarController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "PhoneTabBarController";

  void showTabs(BOOL favorites, BOOL recents, BOOL contacts, BOOL keypad, BOOL voicemail) {
    objc::send<void>(this, msg::showFavoritesTab_recentsTab_contactsTab_keypadTab_voicemailTab, favorites,
                     recents, contacts, keypad, voicemail);
  }
  // The tabs the last build put on the bar.
  const std::vector<PhoneTab>& tabs() const { return tabs_; }

  static objc::ClassDefinition definition();

 protected:
  void showTabsImpl(BOOL favorites, BOOL recents, BOOL contacts, BOOL keypad, BOOL voicemail);

 private:
  std::vector<PhoneTab> tabs_;
};

// Runtime definitions for the Phone process, superclasses first (after UIKit's).
std::vector<objc::ClassDefinition> phoneClasses();

}  // namespace hosts
