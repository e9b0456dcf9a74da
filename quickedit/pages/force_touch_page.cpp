// Force Touch: how the shortcut menu looks.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace force_touch_page {

// The array form is kept for a single title, so every row below uses section(0); section(1) would
// point past its end.
constexpr const char* kHeaders[] = {"Shortcut Menu Appearance"};

// Each switch has its own tag, from 1 to 5, and its own store key. None of them names a further
// post.
constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Colorize Background Blur", tag(1), store::key::kShortcutsColorizeBlur),
    switchRow(section(0), "Colorize Labels", tag(2), store::key::kShortcutsColorizeLabels),
    switchRow(section(0), "Hide Wallpaper Blur", tag(3), store::key::kShortcutsHideBackgroundBlur),
    switchRow(section(0), "Dim Icons Instead Of Blur", tag(4), store::key::kShortcutsDimIcons),
    switchRow(section(0), "Remove Divider Lines", tag(5), store::key::kShortcutsHideDividerLines),
};

constexpr QuickEditPageDescription kPage{entry::forceTouch, store::kForceTouchDefaults, kHeaders, kRows};

}  // namespace force_touch_page

// Adding a switch means extending the table; the class definition follows from the constant.
objc::ClassDefinition forceTouch() {
  return quickEditPageDefinition<force_touch_page::kPage>();
}

}  // namespace velumo_qe::pages
