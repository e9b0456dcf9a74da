/*
 * Both ways of changing toggle colours work on the page passed in: the alert hands a chosen colour
 * to that page's own save message, while the import merges a whole file into the store and then
 * schedules the rebuild.
 */
#include "settings/pages/toggle_colors.h"

#include "settings/shell/messages.h"
#include "store/write.h"

namespace velumo::toggle_colors {

using foundation::NSMutableDictionary;
using foundation::NSString;

void presentToggleColorAlert(TKVelumoAreaListController* page, PSSpecifier* row, bool showAlpha,
                             const char* fallback, SaveColorMessage save) {
  if (!row) return;
  // The callback runs after this function has returned, so it holds its own references to page and
  // key.
  Ref<TKVelumoAreaListController> keep(page);
  Ref<NSString> key(dynamic_cast<NSString*>(row->property(property::kColorKey)));
  presentColorAlert(row, showAlpha, fallback,
                    [keep, key, save](NSString* text) { save.send(keep.get(), text, key.get()); });
}

void importOtherProductColors(TKVelumoAreaListController* page) {
  Ref<NSMutableDictionary> imported =
      NSMutableDictionary::initWithContentsOfFile(NSString::make(kImportFile));
  store::Written written = store::updateDictionary(
      store::kToggleColoringDefaults,
      [&](NSMutableDictionary& colors) {
        // Without a file the colours stay as they are, yet the steps after it still run.
        if (!imported) return;
        for (const auto& [key, value] : imported->entries()) colors.setObject(value, key);
      },
      [] { post(kSettingsChanged); });
  objc::send<void>(page, msg::setUserDefaults, written.dictionary.get());
  scheduleColorRefresh(page, {.delay = 0.1, .refresh = kRefresh, .delayedPosts = kDelayedPosts});
}

}  // namespace velumo::toggle_colors
