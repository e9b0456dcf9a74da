// Every Quick Edit page, one line each, in the area list's order: the name of its file's definition
// (`pages::NAME()`), its class, its title (the area list's row and the page's own) and its icon in
// the settings bundle's images folder. A page is a file in quickedit/pages/ whose description starts
// with its entry (`entry::NAME`), and one line here. The entries, the declarations, the area list
// (`kAreas`) and the SpringBoard registration (`quickEditPageClasses()`) are made from this list;
// the build takes every file of the folder.
#pragma once

#include <vector>

#include "platform/objc/runtime.h"

#define VELUMO_QUICK_EDIT_PAGES(PAGE)                                                                    \
  PAGE(alerts, "VelumoAlertsViewController", "Alerts", "vluAppAlertsSettingsIcon.png")                   \
  PAGE(appSwitcher, "VelumoAppSwitcherViewController", "App Switcher", "vluAppSwitcherSettingsIcon.png") \
  PAGE(controlCenter, "VelumoControlCenterViewController", "Control Center",                             \
       "vluControlCenterSettingsIcon.png")                                                               \
  PAGE(dock, "VelumoDockViewController", "Dock", "vluDockSettingsIcon.png")                              \
  PAGE(folders, "VelumoFoldersViewController", "Folders", "vluFoldersSettingsIcon.png")                  \
  PAGE(forceTouch, "VelumoForceTouchViewController", "Force Touch", "vluAppForceTouchSettingsIcon.png")  \
  PAGE(homeScreen, "VelumoHomeScreenViewController", "Home Screen", "vluHomeScreenSettingsIcon.png")     \
  PAGE(icons, "VelumoIconsViewController", "Icons", "vluIconsSettingsIcon.png")                          \
  PAGE(lockscreen, "VelumoLockscreenViewController", "Lockscreen", "vluLockScreenSettingsIcon.png")      \
  PAGE(notificationCenter, "VelumoNotificationCenterViewController", "Notification Center",              \
       "vluNotificationsCenterSettingsIcon.png")                                                         \
  PAGE(statusBar, "VelumoStatusBarViewController", "Status Bar", "vluStatusBarSettingsIcon.png")

namespace velumo_qe {

// A page's line: what the area list shows and opens, and what the page calls itself.
struct QuickEditPageEntry {
  const char* className;
  const char* title;
  const char* iconFile;  // in the settings bundle's images folder
};

namespace entry {
#define VELUMO_QE_PAGE_ENTRY(name, className, title, iconFile) \
  inline constexpr QuickEditPageEntry name{className, title, iconFile};
VELUMO_QUICK_EDIT_PAGES(VELUMO_QE_PAGE_ENTRY)
#undef VELUMO_QE_PAGE_ENTRY
}  // namespace entry

namespace pages {
#define VELUMO_QE_DECLARE_PAGE(name, ...) objc::ClassDefinition name();
VELUMO_QUICK_EDIT_PAGES(VELUMO_QE_DECLARE_PAGE)
#undef VELUMO_QE_DECLARE_PAGE
}  // namespace pages

// Every page class, in the list's order; each derives from UIViewController.
std::vector<objc::ClassDefinition> quickEditPageClasses();

}  // namespace velumo_qe
