// The stock toggle-colour page: one colour per toggle of the system control centre, shown while
// "Use Custom Colors" is on, with the import of the other product's colours below them.
#include "settings/pages/page_list.h"
#include "settings/pages/toggle_colors.h"

namespace velumo {

namespace stock_toggle_colors_page {

using foundation::NSString;
using namespace toggle_colors;

// Every toggle row sends the same message when tapped, so the colour key the row carries is the
// one thing that tells the handler which toggle is meant. Two rows given the same key would share
// one stored colour.
constexpr RowSpec toggleRow(const char* title, const char* colorKey, const char* defaultColor,
                            const char* icon) {
  return colorRow(title, msg::setColorForToggle, store::kToggleColoringDefaults, colorKey, defaultColor)
      .withIcon(icon);
}

constexpr RowSpec kRows[] = {switchRow("Use Custom Colors", kUsesCustomColors)};

// The import group and its button are part of this list and not of kRows, so they come and go with
// the colour rows.
constexpr RowSpec kColorSpecs[] = {
    group("Custom Colors", Text::Localized),
    toggleRow("AirDrop", "airdrop", "#0e7afe", "vluCCAirdropToggle.png"),
    toggleRow("Airplane", "airplaneMode", "#f09a37", "vluCCAirplaneToggle.png"),
    toggleRow("AirPlay", "airplay", "#0e7afe", "vluCCAirplayToggle.png"),
    toggleRow("Bluetooth", "bluetooth", "#3478f6", "vluCCBluetoothToggle.png"),
    toggleRow("Do Not Disturb", "doNotDisturb", "#5856ce", "vluCCMoonToggle.png"),
    toggleRow("Low Power", "lowPowerMode", "#4BD964", "vluCCLowPowerToggle.png"),
    toggleRow("Mute", "mute", "#eb5b3f", "vluCCMuteToggle.png"),
    toggleRow("NightShift", "nightshift", "#5856ce", "vluCCNightShiftToggle.png"),
    toggleRow("Orientation", "orientationLock", "#eb5b3f", "vluCCOrientationToggle.png"),
    toggleRow("Wifi", "wifi", "#3478f6", "vluCCWifiToggle.png"),
    kImportGroup,
    kImportRow,
};

// The controlling key has to be the very key the switch in kRows writes, or the colours would stop
// following that switch.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kUsesCustomColors, .holder = "colorSpecs", .rows = kColorSpecs},
};

constexpr PostSpec kPosts[] = {kSettingsChanged, {Centre::Darwin, store::notification::kTogglesUpdate}};

constexpr PageDescription kPage{.className = entry::stockToggleColors.className,
                                .dictionary = store::kToggleColoringDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows};

// A colour choice posts the general change through this list, while the toggles' own notification
// waits in kDelayedPosts for the rebuild 0.1 s later. That is why this list is shorter than
// kPosts.
constexpr PostSpec kColorPosts[] = {kSettingsChanged};
constexpr ColorSave kColorSave{
    .posts = kColorPosts, .delay = 0.1, .refresh = kRefresh, .delayedPosts = kDelayedPosts};

class TKVelumoLustrinListController : public TKVelumoAreaListController {
 public:
  TKVelumoLustrinListController() : TKVelumoAreaListController(kPage) {}

  static objc::ClassDefinition definition() {
    using C = TKVelumoLustrinListController;
    using objc::method;
    // The selectors bound here have to match what the rows and the alert send: toggleRow sends
    // setColorForToggle, kImportRow sends handleImportingLustrin2Colors, and the alert answers
    // with saveHexColor_forKey.
    return areaPageDefinition(kPage.className, kPage, &objc::makeInstance<C>,
                              {method<&C::updateImpl>(msg::updateSpecifiersWithValue_andKey),
                               method<&C::importImpl>(msg::handleImportingLustrin2Colors),
                               method<&C::saveHexColorImpl>(msg::saveHexColor_forKey),
                               method<&C::setColorForToggleImpl>(msg::setColorForToggle)});
  }

 private:
  // Shows or hides the colours, then announces the toggles whatever the key.
  void updateImpl(bool on, NSString* key) {
    // This method answers the message in place of the inherited one, so the base step must be
    // called by hand for the optional rows to follow the switch.
    updateSpecifiersImpl(on, key);
    post({Centre::Darwin, store::notification::kTogglesUpdate});
  }

  void importImpl(PSSpecifier*) { importOtherProductColors(this); }

  void saveHexColorImpl(NSString* text, NSString* key) {
    if (!text || !key) return;
    // saveColorText hands back the dictionary it wrote, and passing that on makes it the page's
    // working copy, with the new colour included.
    setUserDefaultsImpl(saveColorText(this, store::kToggleColoringDefaults, key->utf8(), text, kColorSave));
  }

  // The alert (no alpha) starts at the toggle's stored colour, else its own default colour.
  void setColorForToggleImpl(PSSpecifier* row) {
    // The null fallback leaves the choice to the row: with nothing stored under "airdrop", the
    // alert opens at #0e7afe.
    presentToggleColorAlert(this, row, false, nullptr, msg::saveHexColor_forKey);
  }
};

}  // namespace stock_toggle_colors_page

objc::ClassDefinition pages::stockToggleColors() {
  using namespace stock_toggle_colors_page;
  return TKVelumoLustrinListController::definition();
}

}  // namespace velumo
