// System Wide: charging sounds, keyboard behaviour, the screenshot flash colour and table
// separators. Its switches are announced to the UIKit library, which reloads; the flash colour, a
// colour row shown under "Use Custom Color", is announced as a general change.
#include "settings/pages/page_list.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/messages.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace system_wide_page {

using foundation::NSString;

constexpr const char* kCustomFlash = "userColorsScreenshotFlash";

constexpr RowSpec kRows[] = {
    group("Charging Behavior", Text::Localized),
    switchRow("Disable Sound/Vibration", "userRequestsDisableingChargingChirp"),
    group("Keyboard Behavior", Text::Localized),
    switchRow("Haptic Feedback", store::key::kUserRequestsKeyboardHaptics),
    switchRow("Hide Keyboard Dictation Key", store::key::kUserHidesKeyboardDictationKey),
    group("Screenshot Flash", Text::Localized),
    switchRow("Use Custom Color", kCustomFlash),
    group("System UI", Text::Localized),
    switchRow("Hide Table Seperators", store::key::kUserHidesTableSeperators),
};

constexpr RowSpec kFlashColor[] = {
    colorRow("Flash Color", msg::setColorForSpecifier, store::kSystemWideDefaults,
             "userCustomScreenshotFlashColor", "#ffffff"),
};

constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomFlash, .holder = "customColorSpec", .rows = kFlashColor, .singleRow = true},
};

constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kSettingsUIKit}};
constexpr PostSpec kColorPosts[] = {kSettingsChanged};
constexpr ColorSave kColorSave{.posts = kColorPosts, .delay = 0.1, .refresh = Refresh::ReloadSpecifiers};

constexpr PageDescription kPage{.className = entry::systemWide.className,
                                .dictionary = store::kSystemWideDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows};

// `saveHexColor:forKey:`: stores the text, posts, and rebuilds the page 0.1 s later.
void saveHexColor(objc::id self, objc::SEL, NSString* text, NSString* key) {
  if (!text || !key) return;
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  objc::send(page, msg::setUserDefaults,
             saveColorText(page, store::kSystemWideDefaults, key->utf8(), text, kColorSave).get());
}

// `setColorForSpecifier:`: opens the colour alert (no alpha) at the stored flash colour.
void setColorForSpecifier(objc::id self, objc::SEL, preferences::PSSpecifier* row) {
  if (!row) return;
  Ref<objc::Object> page(self);
  Ref<NSString> key(dynamic_cast<NSString*>(row->property(property::kColorKey)));
  presentColorAlert(row, false, nullptr, [page, key](NSString* text) {
    objc::send(page, msg::saveHexColor_forKey, text, key.get());
  });
}

}  // namespace system_wide_page

objc::ClassDefinition pages::systemWide() {
  using namespace system_wide_page;
  return areaPageDefinition(kPage.className, kPage, &makeAreaPage<kPage>,
                            {objc::method<&setColorForSpecifier>(msg::setColorForSpecifier),
                             objc::method<&saveHexColor>(msg::saveHexColor_forKey)});
}

}  // namespace velumo
