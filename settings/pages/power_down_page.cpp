// Power Down: a custom knob tint and text for "slide to power off", and the two sliders the home
// screen can add below it, "slide to respring" and "slide to reboot", each with a text and a tint.
#include "settings/pages/page_list.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace power_down_page {

using foundation::NSString;

constexpr const char* kCustomTint = "userRequestsCustomPowerOffTint";
constexpr const char* kCustomText = "userRequestsCustomPowerOffText";
constexpr const char* kRespringSlider = "userRequestsRespringSlider";
constexpr const char* kRebootSlider = "userRequestsRebootSlider";

constexpr RowSpec kRows[] = {
    group("slide to power off", Text::Localized),
    switchRow("Custom Knob Tint", kCustomTint),
    switchRow("Custom Slider Text", kCustomText),
    group("slide to respring", Text::Localized)
        .footer("Enabling 'slide to respring' will add a new slider below the power down slider"),
    switchRow("Enable", kRespringSlider),
    group("slide to reboot", Text::Localized)
        .footer(
            "Enabling 'slide to reboot' will add a new slider below the respring slider if enabled otherwise "
            "below power down slider"),
    switchRow("Enable", kRebootSlider),
};

constexpr RowSpec tintRow(const char* colorKey, const char* defaultColor) {
  return colorRow("Knob Image Tint", msg::setColorForSpecifier, store::kPowerdownDefaults, colorKey,
                  defaultColor);
}

constexpr RowSpec kPowerOffTint[] = {tintRow("customPowerDownSliderTint", "#ff0000")};
constexpr RowSpec kPowerOffText[] = {editRow("Text:", "customPowerDownSliderText")};
constexpr RowSpec kRespringRows[] = {editRow("Text:", "customRespringSliderText"),
                                     tintRow("customRespringSliderTint", "#007aff")};
constexpr RowSpec kRebootRows[] = {editRow("Text:", "customRebootSliderText"),
                                   tintRow("customRebootSliderTint", "#ff3b30")};

constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomText,
     .holder = "customPowerDownTextSpec",
     .rows = kPowerOffText,
     .singleRow = true},
    {.controllingKey = kCustomTint,
     .holder = "customPowerDownTintSpec",
     .rows = kPowerOffTint,
     .singleRow = true},
    {.controllingKey = kRespringSlider, .holder = "customRespringSpecs", .rows = kRespringRows},
    {.controllingKey = kRebootSlider, .holder = "customRebootSpecs", .rows = kRebootRows},
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

constexpr PageDescription kPage{.className = entry::powerDown.className,
                                .dictionary = store::kPowerdownDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .updateSelector = msg::updateAvailableSpecifiersWithValue_andKey,
                                .keyboardSaveButton = true};

constexpr PostSpec kColorSavedPosts[] = {{Centre::DarwinByName, store::notification::kSettings}};
constexpr ColorSave kColorSave{.posts = kColorSavedPosts, .delay = 0.2, .refresh = Refresh::RebuildRows};

// `saveHexString:forSpecifier:`: stores the tint, posts by name, and 0.2 s later makes the optional
// rows anew and rebuilds the page from them, so the swatch shows the stored colour.
void saveHexString(objc::id self, objc::SEL, NSString* text, preferences::PSSpecifier* row) {
  auto* key = row ? dynamic_cast<NSString*>(row->property(property::kColorKey)) : nullptr;
  if (!text || !key) return;
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  objc::send(page, msg::setUserDefaults,
             saveColorText(page, store::kPowerdownDefaults, key->utf8(), text, kColorSave).get());
}

// `setColorForSpecifier:`: the colour alert, with alpha, at the stored tint or the row's default.
void setColorForSpecifier(objc::id self, objc::SEL, preferences::PSSpecifier* row) {
  if (!row) return;
  Ref<objc::Object> page(self);
  Ref<preferences::PSSpecifier> tapped(row);
  presentColorAlert(row, true, nullptr, [page, tapped](NSString* text) {
    objc::send(page, msg::saveHexString_forSpecifier, text, tapped.get());
  });
}

}  // namespace power_down_page

objc::ClassDefinition pages::powerDown() {
  using namespace power_down_page;
  return areaPageDefinition(kPage.className, kPage, &makeAreaPage<kPage>,
                            {objc::method<&setColorForSpecifier>(msg::setColorForSpecifier),
                             objc::method<&saveHexString>(msg::saveHexString_forSpecifier)});
}

}  // namespace velumo
