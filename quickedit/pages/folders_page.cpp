// Folders: how folders look and behave; the two icon rows ask the home screen to lay out its
// folder icons again.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace folders_page {
namespace names = store::notification;

constexpr FurtherPost kRelayoutFolders = distributedOption(names::kRelayoutIcons, names::kOptionTypeFolder);

constexpr const char* kHeaders[] = {"Appearance", "Behaviour"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Hide Icon Blur", 1, store::key::kFoldersHideIconBlur, kRelayoutFolders),
    switchRow(0, "Hide Icon Grid", 2, store::key::kFoldersHideIconGrid, kRelayoutFolders),
    switchRow(0, "Hide Open Folder BG Blur", 3, store::key::kFoldersHideOpenBackgroundBlur),
    switchRow(0, "Hide Open Folder Shape", 4, store::key::kFoldersHideOpenBlur),
    switchRow(0, "Hide Open Folder Title", 5, store::key::kFoldersHideOpenTitle),
    switchRow(1, "Close on App Launch", 6, store::key::kFoldersCloseOnAppLaunch),
};

constexpr QuickEditPageDescription kPage{"VelumoFoldersViewController", "Folders", store::kFoldersDefaults,
                                         kHeaders, kRows};

}  // namespace folders_page

objc::ClassDefinition foldersPage() {
  using namespace folders_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
