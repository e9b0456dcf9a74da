// Force Touch: how the shortcut menu looks.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace force_touch_page {

constexpr const char* kHeaders[] = {"Shortcut Menu Appearance"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Colorize Background Blur", 1, store::key::kShortcutsColorizeBlur),
    switchRow(0, "Colorize Labels", 2, store::key::kShortcutsColorizeLabels),
    switchRow(0, "Hide Wallpaper Blur", 3, store::key::kShortcutsHideBackgroundBlur),
    switchRow(0, "Dim Icons Instead Of Blur", 4, store::key::kShortcutsDimIcons),
    switchRow(0, "Remove Divider Lines", 5, store::key::kShortcutsHideDividerLines),
};

constexpr QuickEditPageDescription kPage{"VelumoForceTouchViewController", "Force Touch",
                                         store::kForceTouchDefaults, kHeaders, kRows};

}  // namespace force_touch_page

objc::ClassDefinition forceTouchPage() {
  using namespace force_touch_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
