// Medusa: Slide Over where the device lacks it, and its background blur. The bundle's row list
// "VelumoMedusa" comes first; its rows store through this page too. Every change also asks the
// home screen to update its dock.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace {

constexpr PropertyValue kBlurStyles[] = {integer(1), integer(2), integer(3)};
constexpr const char* kBlurStyleTitles[] = {"Extra Light", "Light", "Dark"};

constexpr RowSpec kRows[] = {
    rowList("VelumoMedusa"),
    group().footer("If your device already supports Medusa there is no need to enable this"),
    switchRow("Enable Medusa", "userRequestsMedusaEnabled"),
    group("Slide Over Appearance", Text::Localized),
    switchRow("Use Custom Blur", "userRequestsCustomSlideOverBlur"),
};

constexpr RowSpec kCustomSideBlurSpecs[] = {
    group("Slideover Background Blur Style", Text::Localized),
    segment("Blur Style", "userStyleForSideSwitcherBlur", kBlurStyles, kBlurStyleTitles)
        .withDefault(integer(3)),
};

constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = "userRequestsCustomSlideOverBlur",
     .holder = "customSideBlurSpecs",
     .rows = kCustomSideBlurSpecs},
};

constexpr PostSpec kPosts[] = {kSettingsChanged, {Centre::Darwin, store::notification::kDockUpdate}};

constexpr PageDescription kPage{.className = "TKVelumoMedusaListController",
                                .dictionary = store::kMedusaDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .updateSelector = "updateSpecifiersWithValue:andKey:",
                                .createsDynamicSpecs = true};

}  // namespace

objc::ClassDefinition pages::medusa() {
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
