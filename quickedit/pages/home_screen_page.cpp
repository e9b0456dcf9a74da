// Home Screen: the page dots, announced to the home screen at once, and the wallpaper.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace home_screen_page {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Page Dots", ""};

constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Hide Page Dots", tag(1), store::key::kHidePageDots,
              distributedEnabled(names::kPageControl)),
    switchRow(section(1), "Disable Wallpaper Zoom", tag(2), store::key::kDisableWallpaperZoom),
    switchRow(section(1), "Disable Wallpaper Gradient", tag(3), store::key::kHideWallpaperGradient),
    switchRow(section(1), "Supress Parallax", tag(4), store::key::kSuppressWallpaperParallax),
};

constexpr QuickEditPageDescription kPage{entry::homeScreen, store::kHomeScreenDefaults, kHeaders, kRows};

}  // namespace home_screen_page

objc::ClassDefinition homeScreen() {
  return quickEditPageDefinition<home_screen_page::kPage>();
}

}  // namespace velumo_qe::pages
