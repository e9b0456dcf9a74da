// Folders: how folders look and behave. Every change also asks the home screen to lay out its
// folders again.
#include "settings/pages/plain_switch_pages.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace {

constexpr RowSpec kRows[] = {
    group("Folder Appearance", Text::Localized)
        .footer("If you hide the open folder BG Blur Velumo will automatically fade icons and dock mimicking "
                "the iOS 9 open folder look"),
    switchRow("Hide Icon Blur", "foldersHideIconBlur"),
    switchRow("Hide Icon Grid", "foldersHideIconGrid"),
    switchRow("Hide Open Folder BG Blur", "foldersHideOpenBackgroundBlur"),
    switchRow("Hide Open Folder Shape", "foldersHideOpenBlur"),
    switchRow("Hide Open Folder Title", "foldersHideOpenTitle"),
    group("Folder Behavior", Text::Localized),
    switchRow("Close on App Launch", "foldersCloseOnAppLaunch"),
};

constexpr NamedValue kFolderOption[] = {
    {store::notification::kOptionTypeKey, text(store::notification::kOptionTypeFolder)}};

constexpr PostSpec kPosts[] = {
    kSettingsChanged,
    {.centre = Centre::Distributed, .name = store::notification::kRelayoutIcons, .userInfo = kFolderOption},
};

constexpr PageDescription kPage{.dictionary = store::kFoldersDefaults, .rows = kRows, .posts = kPosts};

}  // namespace

objc::ClassDefinition foldersPageDefinition() {
  return areaPageDefinition("TKVelumoFoldersListController", kPage, &makeAreaPage<kPage>);
}

}  // namespace velumo
