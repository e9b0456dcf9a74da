// Folders: how folders look and behave; the two icon rows ask the home screen to lay out its
// folder icons again.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace folders_page {
namespace names = store::notification;

constexpr FurtherPost kRelayoutFolders = distributedOption(names::kRelayoutIcons, names::kOptionTypeFolder);

constexpr const char* kHeaders[] = {"Appearance", "Behaviour"};

constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Hide Icon Blur", tag(1), store::key::kFoldersHideIconBlur, kRelayoutFolders),
    switchRow(section(0), "Hide Icon Grid", tag(2), store::key::kFoldersHideIconGrid, kRelayoutFolders),
    switchRow(section(0), "Hide Open Folder BG Blur", tag(3), store::key::kFoldersHideOpenBackgroundBlur),
    switchRow(section(0), "Hide Open Folder Shape", tag(4), store::key::kFoldersHideOpenBlur),
    switchRow(section(0), "Hide Open Folder Title", tag(5), store::key::kFoldersHideOpenTitle),
    switchRow(section(1), "Close on App Launch", tag(6), store::key::kFoldersCloseOnAppLaunch),
};

constexpr QuickEditPageDescription kPage{entry::folders, store::kFoldersDefaults, kHeaders, kRows};

}  // namespace folders_page

objc::ClassDefinition folders() {
  return quickEditPageDefinition<folders_page::kPage>();
}

}  // namespace velumo_qe::pages
