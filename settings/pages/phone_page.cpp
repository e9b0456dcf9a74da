// Phone: hidden tabs and hidden kinds of calls in Recents, read by the Phone library. Each tab row
// shows the tab's own icon, found by name in the system bundle that holds it.
#include "platform/foundation/bundle.h"
#include "platform/uikit/image.h"
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace phone_page {

constexpr const char* kArtwork = "/System/Library/Frameworks/UIKit.framework/Artwork.bundle";
constexpr const char* kPhoneApp = "/Applications/MobilePhone.app";

// Each tab row's icon: the image's name and the system bundle that holds it.
struct TabIcon {
  const char* key;
  const char* image;
  const char* bundle;
};
constexpr TabIcon kTabIcons[] = {
    {store::key::kUserDisablesContactsTab.key, "UITabBarContactsTemplate", kArtwork},
    {store::key::kUserDisablesKeypadTab.key, "BarDialer", kPhoneApp},
    {store::key::kUserDisablesFavoritesTab.key, "UITabBarFavoritesTemplate", kArtwork},
    {store::key::kUserDisablesRecentsTab.key, "UITabBarHistoryTemplate", kArtwork},
    {store::key::kUserDisablesVoicemailTab.key, "BarVoicemail", kPhoneApp},
};

// Sets the row's icon; a missing image leaves the row without one.
void tabIcon(PSSpecifier* row) {
  for (const TabIcon& icon : kTabIcons) {
    if (row->key() != icon.key) continue;
    Ref<foundation::NSBundle> bundle =
        foundation::NSBundle::bundleWithPath(foundation::NSString::make(icon.bundle));
    Ref<uikit::UIImage> image =
        uikit::UIImage::imageNamedInBundle(foundation::NSString::make(icon.image), bundle);
    if (image) row->setProperty(image, property::kIconImage);
  }
}

constexpr RowSpec kRows[] = {
    group("Hidden Tabs", Text::Localized).footer("Turn on to disable the tab from showing"),
    switchRow("Contacts Tab", store::key::kUserDisablesContactsTab).configuredBy(&tabIcon),
    switchRow("Dialer Tab", store::key::kUserDisablesKeypadTab).configuredBy(&tabIcon),
    switchRow("Favorites Tab", store::key::kUserDisablesFavoritesTab).configuredBy(&tabIcon),
    switchRow("Recents Tab", store::key::kUserDisablesRecentsTab).configuredBy(&tabIcon),
    switchRow("Voicemail Tab", store::key::kUserDisablesVoicemailTab).configuredBy(&tabIcon),
    group("Recents", Text::Localized)
        .footer("Turning these options on will prevent those type of logs from showing in the recents tab"),
    switchRow("Cellular Call Logs", store::key::kUserDisablesCellularLogs),
    switchRow("FaceTime Audio Logs", store::key::kUserDisablesFTAudioLogs),
    switchRow("FaceTime Video Logs", store::key::kUserDisablesFTVideoLogs),
    switchRow("Third Party Apps", store::key::kUserDisablesTPPartyLogs),
};

constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kSettingsPhone}};

constexpr PageDescription kPage{
    .className = entry::phone.className, .dictionary = store::kPhoneDefaults, .rows = kRows, .posts = kPosts};

}  // namespace phone_page

objc::ClassDefinition pages::phone() {
  using namespace phone_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
