// Folders: how folders look and behave. Every change also asks the home screen to lay out its
// folders again.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace folders_page {

// Six plain switches in two groups. None of them controls another row, so the page declares no
// optional rows and its list is the same whatever is stored.
constexpr RowSpec kRows[] = {
    group("Folder Appearance", Text::Localized)
        .footer("If you hide the open folder BG Blur Velumo will automatically fade icons and dock mimicking "
                "the iOS 9 open folder look"),
    switchRow("Hide Icon Blur", store::key::kFoldersHideIconBlur),
    switchRow("Hide Icon Grid", store::key::kFoldersHideIconGrid),
    switchRow("Hide Open Folder BG Blur", store::key::kFoldersHideOpenBackgroundBlur),
    switchRow("Hide Open Folder Shape", store::key::kFoldersHideOpenBlur),
    switchRow("Hide Open Folder Title", store::key::kFoldersHideOpenTitle),
    group("Folder Behavior", Text::Localized),
    switchRow("Close on App Launch", store::key::kFoldersCloseOnAppLaunch),
};

// Fixed user info for the relayout post: it names folders as what to lay out and does not carry
// the changed value.
constexpr InfoEntry kFolderOption[] = {
    {store::notification::kOptionTypeKey, text(store::notification::kOptionTypeFolder)}};

// Neither post sets onlyForKeys, so both go out for every switch here, "Close on App Launch"
// included.
constexpr PostSpec kPosts[] = {
    kSettingsChanged,
    {.centre = Centre::Distributed, .name = store::notification::kRelayoutIcons, .userInfo = kFolderOption},
};

constexpr PageDescription kPage{.className = entry::folders.className,
                                .dictionary = store::kFoldersDefaults,
                                .rows = kRows,
                                .posts = kPosts};

}  // namespace folders_page

objc::ClassDefinition pages::folders() {
  using namespace folders_page;
  // The page adds no methods of its own, so the description alone defines it. kPage is a template
  // argument and has to stay a compile-time constant.
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
