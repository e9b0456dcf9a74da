// App Hide: the bundle's list of stock apps to hide, then whether hidden apps show in the switcher.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace app_hide_page {

constexpr RowSpec kRows[] = {
    rowList("VelumoAppHide"),
    group().footer("Allow hidden apps to show in the App Switcher"),
    switchRow("Show In Switcher", "showsHiddenAppsInSwitcher"),
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

constexpr PageDescription kPage{.className = entry::appHide.className,
                                .dictionary = store::kAppHideDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .createsDynamicSpecs = true};

}  // namespace app_hide_page

objc::ClassDefinition pages::appHide() {
  using namespace app_hide_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
