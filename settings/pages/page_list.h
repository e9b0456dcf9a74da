// Every page of the bundle, one entry each, in the order the bundle registers them (after the
// shell's classes). A page is a file in settings/pages/ that defines `pages::NAME()`, its class
// definition — usually `areaPageDefinition<kPage>()` over a PageDescription that names its class —
// and one `PAGE(NAME)` line here. Its tables stand in a namespace named after its file (every page
// names them alike, and the build compiles several files as one). The declarations below and the bundle's registration list
// (`definitions()`) are made from this list; the build takes every file of the folder.
#pragma once

#include <vector>

#include "platform/objc/runtime.h"

#define VELUMO_SETTINGS_PAGES(PAGE) \
  PAGE(alerts)                      \
  PAGE(appHide)                     \
  PAGE(appOrientation)              \
  PAGE(folders)                     \
  PAGE(messages)                    \
  PAGE(quickEdit)                   \
  PAGE(restrictions)                \
  PAGE(weather)                     \
  PAGE(camera)                      \
  PAGE(phone)                       \
  PAGE(controlCenter)               \
  PAGE(stockToggleColors)           \
  PAGE(flipswitchToggleColors)      \
  PAGE(forceTouch)                  \
  PAGE(lockScreenStrings)           \
  PAGE(lockScreen)                  \
  PAGE(powerDown)                   \
  PAGE(homeScreen)                  \
  PAGE(icons)                       \
  PAGE(music)                       \
  PAGE(notificationCenter)          \
  PAGE(medusa)                      \
  PAGE(customTimers)                \
  PAGE(animations)                  \
  PAGE(appSwitcher)                 \
  PAGE(dock)                        \
  PAGE(settingsPage)                \
  PAGE(systemWide)                  \
  PAGE(statusBar)                   \
  PAGE(carrierStrings)

namespace velumo::pages {

#define VELUMO_DECLARE_PAGE(name) objc::ClassDefinition name();
VELUMO_SETTINGS_PAGES(VELUMO_DECLARE_PAGE)
#undef VELUMO_DECLARE_PAGE

// Every page's class definition, in the list's order.
std::vector<objc::ClassDefinition> definitions();

}  // namespace velumo::pages
