// Home Screen: the page dots, announced to the home screen at once, and the wallpaper.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Page Dots", ""};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Hide Page Dots", 1, "hidePageDots", distributedEnabled(names::kPageControl)),
    switchRow(1, "Disable Wallpaper Zoom", 2, "disableWallpaperZoom"),
    switchRow(1, "Disable Wallpaper Gradient", 3, "hideWallpaperGradient"),
    switchRow(1, "Supress Parallax", 4, "suppressWallpaperParallax"),
};

constexpr QuickEditPageDescription kPage{"VelumoHomeScreenViewController", "Home Screen",
                                         store::kHomeScreenDefaults, kHeaders, kRows};

}  // namespace

objc::ClassDefinition homeScreenPage() {
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
