// Medusa: Slide Over where the device lacks it, and its background blur. The bundle's row list
// "VelumoMedusa" comes first; its rows store through this page too. Every change also asks the
// home screen to update its dock.
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace medusa_page {

constexpr RowSpec kRows[] = {
    rowList("VelumoMedusa"),
    group().footer("If your device already supports Medusa there is no need to enable this"),
    switchRow("Enable Medusa", "userRequestsMedusaEnabled"),
    group("Slide Over Appearance", Text::Localized),
    switchRow("Use Custom Blur", "userRequestsCustomSlideOverBlur"),
};

constexpr RowSpec kCustomSideBlurSpecs[] = {
    group("Slideover Background Blur Style", Text::Localized),
    blurStyleSegment("userStyleForSideSwitcherBlur"),
};

constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = "userRequestsCustomSlideOverBlur",
     .holder = "customSideBlurSpecs",
     .rows = kCustomSideBlurSpecs},
};

constexpr PostSpec kPosts[] = {kSettingsChanged, {Centre::Darwin, store::notification::kDockUpdate}};

constexpr PageDescription kPage{.className = entry::medusa.className,
                                .dictionary = store::kMedusaDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows};

}  // namespace medusa_page

objc::ClassDefinition pages::medusa() {
  using namespace medusa_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
