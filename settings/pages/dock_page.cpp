// Dock: the dock's background blur and a limit on its icons. Every change the page stores is also
// announced as a dock update; the stepper stores its own value and announces only the change.
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace dock_page {

constexpr store::StoreKey kCustomBlur = store::key::kUsesCustomDockBlur;
constexpr const char* kCustomCount = "customMaxDockIcons";

constexpr RowSpec kRows[] = {
    group("Appearance", Text::Localized)
        .footer("To view a preview of the blur use the Velumo Quick Edit menu to change the blur style"),
    switchRow("Disable Blur", store::key::kUserDisablesBackgroundBlur),
    switchRow("Use Custom Blur", kCustomBlur),
    group("Dock Icons", Text::Localized),
    switchRow("Use Custom Count", kCustomCount),
};

constexpr RowSpec kBlurStyle[] = {
    blurStyleList("Blur style", store::key::kDockBackgroundStyle.key, WithTransparent::Yes)};
constexpr RowSpec kMaxIcons[] = {
    stepperRow("Max Icons", "dockMaxIcons", store::kDockDefaults,
               {.initial = 4, .minimum = 1, .maximum = 10}),
};

constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomBlur.key, .holder = "blurStyleSpec", .rows = kBlurStyle, .singleRow = true},
    {.controllingKey = kCustomCount, .holder = "maxIconsSpec", .rows = kMaxIcons, .singleRow = true},
};

constexpr PostSpec kPosts[] = {kSettingsChanged, {Centre::Darwin, store::notification::kDockUpdate}};

constexpr PageDescription kPage{.className = entry::dock.className,
                                .dictionary = store::kDockDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows};

}  // namespace dock_page

objc::ClassDefinition pages::dock() {
  using namespace dock_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
