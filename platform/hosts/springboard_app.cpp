/*
 * Fills the home screen at launch from a fixed table and offers the operations and readout that
 * work on it afterwards. All of them start from the shared icon controller, which holds the page
 * list, the dock list and the map from icon to view. Icons live in the lists and views in the map,
 * so finding a view means walking the lists and asking the map for each icon. Changes to a list
 * become visible only through the relayout that follows them.
 */
#include "platform/hosts/springboard_app.h"

#include <array>

#include "platform/device/process.h"

namespace hosts {

namespace {

struct HomeIcon {
  const char* name;
  bool folder;
  bool dock;
};

// The home screen a device boots with.
constexpr std::array kHomeScreen{
    HomeIcon{"Camera", false, false},   HomeIcon{"Settings", false, false}, HomeIcon{"Weather", false, false},
    HomeIcon{"Utilities", true, false}, HomeIcon{"Phone", false, true},     HomeIcon{"Messages", false, true},
};

// Visits the page's icons before the dock's and skips an icon that has no view in the map. It
// walks the lists' own vectors, so visit must not add or remove icons.
template <class F>
void forEachIconView(F&& visit) {
  const Ref<SBIconController> controller = SBIconController::sharedInstance();
  for (const Ref<SBIconListView>& list : {controller->rootList(), controller->dockList()})
    for (const Ref<SBIcon>& icon : list->icons())
      if (Ref<SBIconView> view =
              objc::send<Ref<SBIconView>>(controller->iconViewMap(), msg::mappedIconViewForIcon, icon))
        visit(*icon, view.get());
}

}  // namespace

void setUpSpringBoard(device::Process& process) {
  process.runtime().addClasses(springBoardClasses());
}

void setUpSpringBoardWithoutWallpaperEffects(device::Process& process) {
  process.runtime().addClasses(springBoardClasses(false));
}

void springBoardDidFinishLaunching(device::Process&) {
  const Ref<SBIconController> controller = SBIconController::sharedInstance();
  for (const HomeIcon& entry : kHomeScreen) {
    const Ref<SBIcon> icon = SBIcon::make(entry.name, entry.folder);
    const Ref<SBIconView> view =
        entry.folder ? Ref<SBIconView>(uikit::makeView<SBFolderIconView>()) : uikit::makeView<SBIconView>();
    // The view holds a strong reference to its icon and the map holds the view, so the raw icon
    // pointer the map uses as its key stays valid while the entry exists. The mapping must also be
    // there before the relayout below, which passes over icons without a view.
    view->setIcon(icon.get());
    controller->iconViewMap()->map(icon.get(), view.get());
    (entry.dock ? controller->dockList() : controller->rootList())->appendIcon(icon.get());
  }
  relayoutHomeScreen();
}

Ref<SBIconView> springBoardIconView(std::string_view name) {
  Ref<SBIconView> found;
  forEachIconView([&](const SBIcon& icon, SBIconView* view) {
    // Keeps the first match, so with equal names an icon on the page wins over one in the dock.
    if (!found && icon.displayName()->utf8() == name) found = view;
  });
  return found;
}

void relayoutHomeScreen() {
  const Ref<SBIconController> controller = SBIconController::sharedInstance();
  controller->rootList()->layoutIcons();
  controller->dockList()->layoutIcons();
}

bool moveIconToDock(std::string_view name) {
  const Ref<SBIconView> view = springBoardIconView(name);
  const Ref<SBIconController> controller = SBIconController::sharedInstance();
  // Removal from the page list doubles as the check: an icon already in the dock, such as Phone,
  // is not found there and the call ends with nothing changed. After the removal the view still
  // holds the icon, so it can be appended to the dock.
  if (!view || !controller->rootList()->removeIcon(view->icon().get())) return false;
  controller->dockList()->appendIcon(view->icon().get());
  relayoutHomeScreen();
  return true;
}

Ref<SBCloseBoxView> extraBox(SBIconView* view) {
  for (const Ref<uikit::UIView>& subview : view->subviews())
    if (auto box = objc::ref_dynamic_cast<SBCloseBoxView>(subview); box && box != view->closeBox())
      return box;
  return nullptr;
}

std::vector<IconReadout> homeScreenReadout() {
  std::vector<IconReadout> icons;
  forEachIconView([&](const SBIcon& icon, SBIconView* view) {
    icons.push_back({icon.displayName()->utf8(), icon.isFolderIcon(), view->isInDock(),
                     extraBox(view) != nullptr, view->iconLabelAlpha()});
  });
  return icons;
}

}  // namespace hosts
