// Phone: hidden tabs and hidden kinds of calls in Recents, read by the Phone library. Each tab row
// shows the tab's own icon, found by name in the system bundle that holds it.
#include "platform/foundation/bundle.h"
#include "platform/uikit/image.h"
#include "settings/pages/camera_phone_pages.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace {

constexpr const char* kArtwork = "/System/Library/Frameworks/UIKit.framework/Artwork.bundle";
constexpr const char* kPhoneApp = "/Applications/MobilePhone.app";

// Each tab row's icon: the image's name and the system bundle that holds it.
struct TabIcon {
  const char* key;
  const char* image;
  const char* bundle;
};
constexpr TabIcon kTabIcons[] = {
    {"userDisablesContactsTab", "UITabBarContactsTemplate", kArtwork},
    {"userDisablesKeypadTab", "BarDialer", kPhoneApp},
    {"userDisablesFavoritesTab", "UITabBarFavoritesTemplate", kArtwork},
    {"userDisablesRecentsTab", "UITabBarHistoryTemplate", kArtwork},
    {"userDisablesVoicemailTab", "BarVoicemail", kPhoneApp},
};

// Sets the row's icon; a missing image leaves the row without one.
void tabIcon(PSSpecifier* row) {
  for (const TabIcon& icon : kTabIcons) {
    if (row->key() != icon.key) continue;
    Ref<foundation::NSBundle> bundle =
        foundation::NSBundle::bundleWithPath(foundation::NSString::make(icon.bundle));
    Ref<uikit::UIImage> image =
        uikit::UIImage::imageNamedInBundle(foundation::NSString::make(icon.image), bundle);
    if (image) row->setProperty(image, "iconImage");
  }
}

constexpr RowSpec kRows[] = {
    group("Hidden Tabs", Text::Localized).footer("Turn on to disable the tab from showing"),
    switchRow("Contacts Tab", "userDisablesContactsTab").configuredBy(&tabIcon),
    switchRow("Dialer Tab", "userDisablesKeypadTab").configuredBy(&tabIcon),
    switchRow("Favorites Tab", "userDisablesFavoritesTab").configuredBy(&tabIcon),
    switchRow("Recents Tab", "userDisablesRecentsTab").configuredBy(&tabIcon),
    switchRow("Voicemail Tab", "userDisablesVoicemailTab").configuredBy(&tabIcon),
    group("Recents", Text::Localized)
        .footer("Turning these options on will prevent those type of logs from showing in the recents tab"),
    switchRow("Cellular Call Logs", "userDisablesCellularLogs"),
    switchRow("FaceTime Audio Logs", "userDisablesFTAudioLogs"),
    switchRow("FaceTime Video Logs", "userDisablesFTVideoLogs"),
    switchRow("Third Party Apps", "userDisablesTPPartyLogs"),
};

constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kSettingsPhone}};

constexpr PageDescription kPage{.dictionary = store::kPhoneDefaults, .rows = kRows, .posts = kPosts};

}  // namespace

objc::ClassDefinition phonePageDefinition() {
  return areaPageDefinition("TKVelumoPhoneListController", kPage, &makeAreaPage<kPage>);
}

}  // namespace velumo
