// Velumo_Phone in a Phone process: what the tab bar and Recents show for each store file, and what
// the application's `shows...` answers are.
#include "tests/hooks/hook_fixture.h"

namespace hook_test {
namespace {

constexpr char kAllTabs[] = "tabs: Favorites, Recents, Contacts, Keypad, Voicemail";
constexpr char kAllRecents[] = "recents: Cellular, FaceTime Audio, FaceTime Video, Third Party";

template <class T>
std::string joined(const std::vector<T>& items, const char* (*name)(T)) {
  std::string text;
  for (const T& item : items) text += (text.empty() ? "" : ", ") + std::string(name(item));
  return text;
}
std::string shown(const hosts::PhoneReadout& readout) {
  return "tabs: " + joined(readout.tabs, &hosts::phoneTabName) +
         "\nrecents: " + joined(readout.recents, &hosts::callKindName) + "\n";
}
std::string shown(const char* tabs, const char* recents) {
  return std::string(tabs) + "\n" + recents + "\n";
}

// The six answers of a fresh application object, asked through send: "1" for YES, "0" for NO, in
// the order voicemail, dialer, third party, FaceTime video, FaceTime audio, telephony.
std::string answers(device::Process* phone) {
  return phone->run([] {
    const objc::Ref<objc::Object> application = objc::alloc<hosts::MobilePhoneApplication>();
    std::string bits;
    for (objc::SEL question : std::initializer_list<objc::SEL>{
             hosts::msg::showsPhoneVoicemail, hosts::msg::showsPhoneDialer,
             hosts::msg::showsThirdPartyRecents, hosts::msg::showsFaceTimeVideoRecents,
             hosts::msg::showsFaceTimeAudioRecents, hosts::msg::showsTelephonyRecents})
      bits += objc::send<objc::BOOL>(application, question) ? '1' : '0';
    return bits;
  });
}

struct PhoneCase {
  const char* name;
  std::optional<StoreContent> store;  // nothing: no store file
  std::string expected;
  const char* answers;
};

class PhoneLibraryTest : public HookLibraryTest {};

TEST_F(PhoneLibraryTest, TabsRecentsAndAnswersFollowTheStoreAtLaunch) {
  const PhoneCase cases[] = {
      {"no store file: the host's own choices", std::nullopt, shown(kAllTabs, kAllRecents), "111111"},
      {"no VLUEnableKey: master stays off",
       StoreContent{std::nullopt, {{store::kPhoneDefaults, everyPhoneKey(true)}}},
       shown(kAllTabs, kAllRecents), "111111"},
      {"master off, every flag on: host values pass",
       StoreContent{false, {{store::kPhoneDefaults, everyPhoneKey(true)}}}, shown(kAllTabs, kAllRecents),
       "111111"},
      {"master on, no Phone_Defaults: everything shown", StoreContent{true, {}}, shown(kAllTabs, kAllRecents),
       "111111"},
      {"master on, every flag on: everything hidden",
       StoreContent{true, {{store::kPhoneDefaults, everyPhoneKey(true)}}}, shown("tabs: ", "recents: "),
       "000000"},
      {"keypad hidden: the tab and the dialer answer",
       StoreContent{true, {{store::kPhoneDefaults, {{"userDisablesKeypadTab", true}}}}},
       shown("tabs: Favorites, Recents, Contacts, Voicemail", kAllRecents), "101111"},
      {"each kind of call on its own flag",
       StoreContent{true,
                    {{store::kPhoneDefaults,
                      {{"userDisablesCellularLogs", true},
                       {"userDisablesFTVideoLogs", true},
                       {"userDisablesFavoritesTab", true},
                       {"userDisablesTPPartyLogs", false}}}}},
       shown("tabs: Recents, Contacts, Keypad, Voicemail", "recents: FaceTime Audio, Third Party"), "111010"},
  };
  for (const PhoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(storeFile());
    if (c.store) writeStore(*c.store);
    device->terminate(device::kPhoneBundleId);
    device::Process* process = launchPhone();
    EXPECT_EQ(shown(phoneShows()), c.expected);
    EXPECT_EQ(answers(process), c.answers);
  }
}

class PhoneOnPadTest : public HookLibraryTest {
 protected:
  PhoneOnPadTest() : HookLibraryTest(device::Idiom::Pad) {}
};

// The tab-bar hook replaces the host's choices instead of combining with them: a pad offers no
// voicemail, but with the master switch on and the voicemail flag off the tab is passed as shown.
TEST_F(PhoneOnPadTest, MasterOnShowsATabTheHostLeftOut) {
  launchPhone();
  EXPECT_EQ(shown(phoneShows()), shown("tabs: Favorites, Recents, Contacts, Keypad", kAllRecents));

  writeStore({true, {}});
  device->terminate(device::kPhoneBundleId);
  device::Process* process = launchPhone();
  EXPECT_EQ(shown(phoneShows()), shown(kAllTabs, kAllRecents));
  // The `shows...` hooks only ever turn a YES into NO: the host's NO stays.
  EXPECT_EQ(answers(process).front(), '0');
}

}  // namespace
}  // namespace hook_test
