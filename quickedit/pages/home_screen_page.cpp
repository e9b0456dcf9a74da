// Home Screen: the page dots, announced to the home screen at once, and the wallpaper.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace home_screen_page {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Page Dots", ""};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Hide Page Dots", 1, store::key::kHidePageDots, distributedEnabled(names::kPageControl)),
    switchRow(1, "Disable Wallpaper Zoom", 2, store::key::kDisableWallpaperZoom),
    switchRow(1, "Disable Wallpaper Gradient", 3, store::key::kHideWallpaperGradient),
    switchRow(1, "Supress Parallax", 4, store::key::kSuppressWallpaperParallax),
};

constexpr QuickEditPageDescription kPage{"VelumoHomeScreenViewController", "Home Screen",
                                         store::kHomeScreenDefaults, kHeaders, kRows};

}  // namespace home_screen_page

objc::ClassDefinition homeScreenPage() {
  using namespace home_screen_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
