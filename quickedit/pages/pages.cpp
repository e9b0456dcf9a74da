#include "quickedit/pages/pages.h"

namespace quickedit {

std::vector<objc::ClassDefinition> quickEditPageClasses() {
  return {alertsPage(),     appSwitcherPage(),        controlCenterPage(), dockPage(),
          foldersPage(),    forceTouchPage(),         homeScreenPage(),    iconsPage(),
          lockscreenPage(), notificationCenterPage(), statusBarPage()};
}

}  // namespace quickedit
