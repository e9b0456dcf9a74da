// Quick Edit Menu: the home screen's quick edit button and how icon labels look beside it.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace quick_edit_page {

constexpr RowSpec kRows[] = {
    group("", Text::Localized)
        .footer(
            "When using the Quick Edit menu functionality, a icon similar to the app deletion x button will "
            "appear on the bottom left of an icon. Tapping this button will bring up the Velumo Quick Action "
            "menu from which you can change some Velumo settings on the fly."),
    switchRow("Use Quick Edit", store::key::kUserRequestsQuickEditMenu),
    group("Appearance", Text::Localized)
        .footer("Fading app labels will help keep the look of the icon pleasant due to the quick edit button "
                "being so close to the label"),
    switchRow("Fade App Labels", store::key::kUserRequestsFadingLabelsInEditMode),
};

// Both switches share this single post; neither key has an announcement of its own.
constexpr PostSpec kPosts[] = {kSettingsChanged};

// The class name is read from the quickEdit entry, the same list line that declares the function
// below, so renaming the class there changes the link and the registration together.
constexpr PageDescription kPage{.className = entry::quickEdit.className,
                                .dictionary = store::kQuickEditDefaults,
                                .rows = kRows,
                                .posts = kPosts};

}  // namespace quick_edit_page

objc::ClassDefinition pages::quickEdit() {
  using namespace quick_edit_page;
  // The short form is enough here: the rows are groups and switches, and none of them names a
  // selector that this page would have to implement.
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
