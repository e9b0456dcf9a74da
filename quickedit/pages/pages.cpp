/*
 * Builds the page class list by calling one definition function per page; the vector keeps the
 * order written here.
 */
#include "quickedit/pages/pages.h"

namespace velumo_qe {

std::vector<objc::ClassDefinition> quickEditPageClasses() {
  return {alertsPage(),     appSwitcherPage(),        controlCenterPage(), dockPage(),
          foldersPage(),    forceTouchPage(),         homeScreenPage(),    iconsPage(),
          lockscreenPage(), notificationCenterPage(), statusBarPage()};
}

}  // namespace velumo_qe
