// What the two toggle-colour pages share: their dictionary, the import of the other toggle-colour
// product's colours, its row, and the rebuild that follows a colour choice or an import.
#pragma once

#include "platform/objc/any_message.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/page_pattern.h"

namespace velumo::toggle_colors {

inline constexpr const char* kImportFile =
    "/private/var/mobile/Library/Preferences/com.tarnwick.lustrin2.plist";
inline constexpr const char* kUsesCustomColors = "usesCustomCCToggleColors";

inline constexpr RowSpec kImportGroup = group("Import Colors From", Text::Localized);
inline constexpr RowSpec kImportRow =
    button("Lustrin 2", msg::handleImportingLustrin2Colors).withIcon("vluLustrin2Icon.png");

// 0.1 s after a colour is stored or colours are imported: ".togglesupdate", and the rows are built
// again so their swatches show the stored colours.
inline constexpr PostSpec kDelayedPosts[] = {{Centre::Darwin, store::notification::kTogglesUpdate}};
inline constexpr Refresh kRefresh = Refresh::ReloadSpecifiers;

// The page's message that stores a chosen colour, sent with the colour's text and its key.
using SaveColorMessage = objc::AnyMessage<void(foundation::NSString*, foundation::NSString*)>;

// A toggle's colour row was tapped: the alert starts at its stored colour, else at `fallback` (null:
// the row's default colour); a chosen colour goes to the page's `save` message (text, colour key).
void presentToggleColorAlert(TKVelumoAreaListController* page, PSSpecifier* row, bool showAlpha,
                             const char* fallback, SaveColorMessage save);

// `handleImportingLustrin2Colors:`: copies every entry of the other product's preference file into
// the toggle colours, over what is stored (a missing or unreadable file, or one that is not a
// dictionary, copies nothing), stores the dictionary and posts ".settings", then rebuilds the page.
// The written dictionary becomes the page's working copy.
void importOtherProductColors(TKVelumoAreaListController* page);

}  // namespace velumo::toggle_colors
