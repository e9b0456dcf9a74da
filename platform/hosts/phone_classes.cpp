/*
 * Supplies the Phone app's default answers about its features and turns five flags into an ordered
 * list of tabs. The public wrappers in the header send messages, and the tables here bind each
 * selector to the C++ method that answers it unless a hook has replaced it. The tab list is the
 * only state kept, and each tab message replaces it whole.
 */
#include "platform/hosts/phone_classes.h"

#include "platform/uikit/screen.h"

namespace hosts {

// Without a current device the answer is NO, as it is for any idiom other than the phone's.
BOOL MobilePhoneApplication::showsPhoneVoicemailImpl() {
  const Ref<uikit::UIDevice> device = uikit::UIDevice::currentDevice();
  return device && device->userInterfaceIdiom() == uikit::UIUserInterfaceIdiomPhone;
}

// Five selectors share one method that says YES, yet each has its own entry, so a hook can replace
// one without touching the others.
objc::ClassDefinition MobilePhoneApplication::definition() {
  using objc::method;
  return {kClassName,
          "UIResponder",
          &objc::makeInstance<MobilePhoneApplication>,
          {
              method<&MobilePhoneApplication::showsPhoneVoicemailImpl>(msg::showsPhoneVoicemail),
              method<&MobilePhoneApplication::offered>(msg::showsPhoneDialer),
              method<&MobilePhoneApplication::offered>(msg::showsThirdPartyRecents),
              method<&MobilePhoneApplication::offered>(msg::showsFaceTimeVideoRecents),
              method<&MobilePhoneApplication::offered>(msg::showsFaceTimeAudioRecents),
              method<&MobilePhoneApplication::offered>(msg::showsTelephonyRecents),
          },
          {}};
}

const char* phoneTabName(PhoneTab tab) {
  switch (tab) {
    case PhoneTab::Favorites:
      return "Favorites";
    case PhoneTab::Recents:
      return "Recents";
    case PhoneTab::Contacts:
      return "Contacts";
    case PhoneTab::Keypad:
      return "Keypad";
    case PhoneTab::Voicemail:
      return "Voicemail";
  }
  return "";
}

// The order of this table, not of the answers, sets the order on the bar. YES, YES, YES, YES, NO
// gives Favorites, Recents, Contacts, Keypad; five NOs leave the bar empty.
void PhoneTabBarController::showTabsImpl(BOOL favorites, BOOL recents, BOOL contacts, BOOL keypad,
                                         BOOL voicemail) {
  const std::pair<PhoneTab, BOOL> asked[] = {
      {PhoneTab::Favorites, favorites}, {PhoneTab::Recents, recents},     {PhoneTab::Contacts, contacts},
      {PhoneTab::Keypad, keypad},       {PhoneTab::Voicemail, voicemail},
  };
  tabs_.clear();
  for (const auto& [tab, shown] : asked)
    if (shown) tabs_.push_back(tab);
}

objc::ClassDefinition PhoneTabBarController::definition() {
  using objc::method;
  return {kClassName,
          "UIViewController",
          &objc::makeInstance<PhoneTabBarController>,
          {method<&PhoneTabBarController::showTabsImpl>(
              msg::showFavoritesTab_recentsTab_contactsTab_keypadTab_voicemailTab)},
          {}};
}

// Both superclasses are named by string and come from UIKit, so UIKit's classes have to be
// registered before these.
std::vector<objc::ClassDefinition> phoneClasses() {
  return {MobilePhoneApplication::definition(), PhoneTabBarController::definition()};
}

}  // namespace hosts
