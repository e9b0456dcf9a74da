// Lock Screen: the unlock fade, the passcode view after a respring, "Press Home To Unlock", the
// camera page (with a custom camera app from the bundle's row list), charging, date and time, now
// playing, the page behaviour and the passcode page. Its first row opens the lock-screen strings.
#include "platform/corefoundation/notification_functions.h"
#include "platform/dispatch/dispatch.h"
#include "platform/uikit/image.h"
#include "settings/pages/page_list.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/page_pattern.h"
#include "store/write.h"

namespace velumo {

namespace lock_screen_page {

using foundation::NSString;

// Kept as StoreKey values because the switch rows take them whole, while the optional rows and the
// setter need the plain text in .key.
constexpr store::StoreKey kCustomCameraApp = store::key::kUserRequestsCustomCameraApp;
constexpr store::StoreKey kHideDateTime = store::key::kDisableLSDateTime;
// No row of the bundle writes this key, so the label colour row it governs stays hidden.
constexpr const char* kCustomLabelColor = "userRequestsCustomActionLabelColor";
// Used both by the colour row, which shows the stored colour, and by setActionLabelColor, which
// writes it. Two different keys would make the row ignore the colour just picked.
constexpr const char* kLabelColorKey = "userCustomActionLabelColor";

// Run for the strings link through configuredBy, to set a property that the row table does not
// state.
void stringsIcon(PSSpecifier* row) {
  // imageWithContentsOfFile gives null when the file is missing or unreadable; the row then simply
  // has no icon.
  if (Ref<uikit::UIImage> icon = uikit::UIImage::imageWithContentsOfFile(
          NSString::make("/Library/PreferenceBundles/Velumo.bundle/images/vluAppAlertsSettingsIcon.png")))
    row->setProperty(icon, property::kIconImage);
}

// The place of "Vibrant Labels" matters beyond its looks: the date and time hiding choice is
// anchored to it, so moving that switch moves the choice along with it.
constexpr RowSpec kRows[] = {
    linkRow("Custom Lockscreen Strings", entry::lockScreenStrings, Text::Raw).configuredBy(&stringsIcon),
    group("Animations", Text::Localized)
        .footer(
            "When using two different wallpapers on homescreen and lockscreen by default the system will use "
            "a black fade when unlocking. This option removes the black fade."),
    switchRow("Prevent Black Fade", "userRequestsRemovingBlackFade"),
    group("Behavior", Text::Localized)
        .footer(
            "This only skips the passcode entry view after a respring. This does NOT skip having to enter "
            "your password"),
    switchRow("Skip Passcode Screen After Respring", "userRequestsSkippingPasscodeRespring"),
    group("Press Home To Unlock", Text::Localized),
    switchRow("Disable Entirely", "showCallToActionNever"),
    switchRow("Show Immediately", store::key::kShowCallToActionImmediatly),
    group("Camera Page", Text::Localized)
        .footer(
            "Using a custom app is useful for those without a password. Working on bypassing it for everyone "
            "else."),
    switchRow("Use Custom App", kCustomCameraApp),
    group("Charging Page", Text::Localized)
        .footer("This page is displayed for a brief period when plugged into a power source"),
    switchRow("Disable Charging View", "userRequestsDisablingChargingView"),
    group("Date & Time", Text::Localized),
    switchRow("Hide Date/Time", kHideDateTime),
    switchRow("Vibrant Labels", "userRequestsVibrantLSClock"),
    group("Now Playing Page", Text::Localized),
    switchRow("Disable Completely", "userRequestsDisablingNowPlayingView"),
    switchRow("Remove Artwork", "userRequestsDisablingNowPlayingArtwork"),
    switchRow("Remove Now Playing Blur", "userRequestsDisablingNowPlayingBlur"),
    group("Page Behavior", Text::Localized)
        .footer(
            "Disabling app suggestions from the lockscreen will not affect app suggestions/handoff in other "
            "parts of the OS"),
    switchRow("Disable App Suggestion", "userRequestsDisableLSHandoff"),
    switchRow("Disable Camera Page", store::key::kDisableCameraPage),
    switchRow("Disable Page Dots", store::key::kDisableLSPageDots),
    switchRow("Disable Today Page", store::key::kDisableLSTodayPage),
    switchRow("Time In Status Bar", store::key::kShowTimeInLSStatusBar),
    group("Passcode Button Contents", Text::Localized),
    switchRow("Hide Everything", "disablePasscodeButtonContents"),
    switchRow("Hide Letters", "disablePasscodeButtonLetters"),
    group("Passcode Page Appearance", Text::Localized)
        .footer(
            "Disabling blur darkening will result in a more vibrant passcode view. Turn on disabling both "
            "blur and blur darkening to remove the view entirely."),
    switchRow("Disable Blur", store::key::kDisableLSPSBlur),
    switchRow("Disable Blur Darkening", store::key::kDisableLSPSBlurDarkening),
    switchRow("Disable Keypad Sounds", "disableLSPasscodeSound"),
    switchRow("Hide Button Ring", "disableLSPasscodeRing"),
    switchRow("Hide Cancel Button", store::key::kHideCancelButton),
    switchRow("Hide Emergency Button", store::key::kHideEmergencyButton),
};

// The bundle's camera-app row list: only its first row is shown.
constexpr RowSpec kCameraApp[] = {rowList("VelumoCameraApp")};

// Values and titles pair by position: 1 is "Today View", 2 is "Main View" and 3 is "Both". The
// default of 2 therefore selects "Main View" until the user picks another.
constexpr PropertyValue kHidingStyles[] = {integer(1), integer(2), integer(3)};
constexpr const char* kHidingTitles[] = {"Today View", "Main View", "Both"};
constexpr RowSpec kDateTimeRows[] = {
    group("Hide Date/Time From", Text::Localized),
    segment("Hide Date/Time From", "userStyleForDateTimeHiding", kHidingStyles, kHidingTitles)
        .withDefault(integer(2)),
};

// The action named here takes no row argument, unlike the colour action of the icons page, so its
// handler has to find the row through the holder "customTextColorSpec".
constexpr RowSpec kLabelColor[] = {
    colorRow("Label Color", msg::setActionLabelColor, store::kLockScreenDefaults, kLabelColorKey, "#ffffff")};

// "customTextColorSpec" is looked up by name in setActionLabelColor and cast to a single
// PSSpecifier. Renaming the holder or dropping singleRow there would make the cast give null, and
// the colour alert would no longer open.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomCameraApp.key,
     .holder = "appSelectionSpec",
     .rows = kCameraApp,
     .singleRow = true},
    // Below "Vibrant Labels", the last row of the date and time group.
    {.controllingKey = kHideDateTime.key,
     .holder = "dateTimeSpecs",
     .rows = kDateTimeRows,
     .anchorKey = "userRequestsVibrantLSClock"},
    {.controllingKey = kCustomLabelColor,
     .holder = "customTextColorSpec",
     .rows = kLabelColor,
     .singleRow = true},
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

// The setter below does not post kSettingsChanged itself; it leaves that to the inherited setter
// and this description.
constexpr PageDescription kPage{.className = entry::lockScreen.className,
                                .dictionary = store::kLockScreenDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .updateSelector = msg::updateAvailableSpecifiersWithValue_andKey,
                                .keyboardSaveButton = true};

// The camera-app switch is announced once more, after its row has been shown or hidden.
void setPreferenceValue(objc::id self, objc::SEL cmd, objc::Object* value, PSSpecifier* row) {
  // Keeps the page alive until the method ends, across the inherited setter and the post after it.
  Ref<objc::Object> keep(self);
  // The class is looked up by this page's own name and not taken from self. If self were of a
  // subclass, starting from its class would find this same method again and recurse without end.
  objc::sendSuper<void>(objc::objc_getClass(kPage.className), self, cmd, value, row);
  // Runs after the inherited setter, so the camera-app post comes last. Other keys, and calls
  // without a row or value, end here with nothing more to do.
  if (row && value && row->key() == kCustomCameraApp.key)
    post({Centre::Darwin, store::notification::kCameraAppUpdate});
}

// dispatch_time counts in nanoseconds: 100 times 1,000,000 is 100,000,000 ns, or 0.1 s.
constexpr std::int64_t kReloadDelay = 100 * dispatch::NSEC_PER_MSEC;

// `setActionLabelColor`: the colour alert for the label colour row (no alpha), stored by name-post
// and shown 0.1 s later.
void setActionLabelColor(objc::id self, objc::SEL) {
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  // The message carries no row, so the label colour row is taken from its holder; if that holds no
  // PSSpecifier, no alert is shown.
  auto row = objc::ref_dynamic_cast<PSSpecifier>(page->holder("customTextColorSpec"));
  if (!row) return;
  Ref<TKVelumoAreaListController> keep(page);
  // The callback runs after this method has returned, so it captures a counted reference to the
  // page and not the raw pointer.
  presentColorAlert(row, false, "#ffffff", [keep](NSString* text) {
    // The key is fixed, since this handler serves a single colour row, so the callback needs
    // nothing from the row.
    store::Written written = store::writeValue(store::kLockScreenDefaults, kLabelColorKey, text, [] {
      corefoundation::notify_post(store::notification::kSettings);
    });
    // The page gets the new dictionary before the reload is scheduled, so the old colour is
    // already replaced when the rows are drawn again.
    objc::send(keep, msg::setUserDefaults, written.dictionary.get());
    // The reload touches UIKit views and therefore goes to the main queue. The block holds the
    // page as well, so leaving the page within the 0.1 s does not leave it with a dangling
    // pointer.
    dispatch::dispatch_after(dispatch::dispatch_time(dispatch::DISPATCH_TIME_NOW, kReloadDelay),
                             dispatch::dispatch_get_main_queue(), [keep] { keep->reload(); });
  });
}

}  // namespace lock_screen_page

objc::ClassDefinition pages::lockScreen() {
  using namespace lock_screen_page;
  // setActionLabelColor is bound to the selector that the label colour row sends; the two must
  // change together.
  return areaPageDefinition(kPage.className, kPage, &makeAreaPage<kPage>,
                            {objc::method<&setPreferenceValue>(msg::setPreferenceValue_specifier),
                             objc::method<&setActionLabelColor>(msg::setActionLabelColor)});
}

}  // namespace velumo
