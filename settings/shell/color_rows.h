// Colour rows: a button row whose cell (TKVelumoColorPreviewTableCell) shows the stored colour as
// a swatch, and whose tap opens the colour alert. The round trip every colour row follows:
//
//   1. the row's action reaches the page, which calls presentColorAlert with the row;
//   2. the alert starts at the colour stored under the row's `colorKey` (fresh from the store), or
//      at the fallback;
//   3. the chosen colour comes back as text ("#rrggbb", with ":A" when the alert offers alpha and
//      the colour is not opaque), and the page stores it with saveColorText, which posts the
//      immediate notifications, then after the delay refreshes the page (so the row gets a new
//      cell and a new swatch) and posts the delayed ones.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/preferences/list_controller.h"
#include "settings/shell/color_cell.h"
#include "settings/shell/page_posts.h"
#include "settings/shell/page_rows.h"

namespace velumo {

// A colour row titled `title` whose tap sends `action` to the page.
constexpr RowSpec colorRow(const char* title, RowAction action, const char* dictionary, const char* colorKey,
                           const char* defaultColor, Text text = Text::Localized) {
  return button(title, action, text)
      .withCellClass(TKVelumoColorPreviewTableCell::kClassName)
      .with(property::kColorKey, velumo::text(colorKey))
      .with(property::kDefaultsKey, velumo::text(dictionary))
      .with(property::kDefaultColor, velumo::text(defaultColor));
}

// The colour text stored under the row's `colorKey` in the area dictionary its row names (fresh
// from the store), or nil: a stored value that is not a string counts as absent.
objc::Ref<foundation::NSString> storedColorText(preferences::PSSpecifier* row);
// What the row's swatch shows: the stored text, else a copy of the row's `defaultColor`.
objc::Ref<foundation::NSString> shownColorText(preferences::PSSpecifier* row);

// Opens the colour alert for a colour row. The alert starts at the stored colour, or at `fallback`
// (null: the row's `defaultColor`); `chosen` receives the chosen colour's text.
void presentColorAlert(preferences::PSSpecifier* row, bool showAlpha, const char* fallback,
                       std::function<void(foundation::NSString* text)> chosen);

enum class Refresh {
  Reload,            // `reload`: every row gets a new cell
  ReloadSpecifiers,  // `reloadSpecifiers`: the rows are built again
  RebuildRows,       // `createDynamicSpecs` (the optional rows made anew), then `reloadSpecifiers`
};

// The posts are constant tables of the page, which outlive the delayed block.
struct ColorSave {
  std::span<const PostSpec> posts{};  // right after the write, in order
  double delay = 0.1;                 // seconds until the refresh
  Refresh refresh = Refresh::Reload;
  std::span<const PostSpec> delayedPosts{};  // after the refresh, in order
};

// After the save's delay, refreshes `page` and posts the delayed notifications (the block keeps the
// page alive): what follows a colour save, and on the toggle-colour pages an import.
void scheduleColorRefresh(preferences::PSListController* page, const ColorSave& save);

// Stores `text` under `key` of the area dictionary `dictionary` by the write protocol, posts, and
// schedules the refresh of `page` (the block keeps the page alive). Answers the dictionary written:
// the page's new working copy.
objc::Ref<foundation::NSMutableDictionary> saveColorText(preferences::PSListController* page,
                                                         std::string_view dictionary, std::string_view key,
                                                         foundation::NSString* text, const ColorSave& save);

// The whole round trip for a page action bound to one key rather than handed its row: the alert
// (no alpha) starts at the colour stored under `key` of `dictionary`, else at `fallback`; a chosen
// colour is saved with `save`, and the dictionary written becomes the page's `userDefaults`. The
// names are the page's constants, which outlive the alert.
void chooseColorForKey(preferences::PSListController* page, const char* dictionary, const char* key,
                       const char* fallback, const ColorSave& save);

}  // namespace velumo
