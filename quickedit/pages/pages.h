// The eleven Quick Edit area pages, each a row table on the page pattern.
#pragma once

#include <vector>

#include "platform/objc/runtime.h"

namespace velumo_qe {

objc::ClassDefinition alertsPage();
objc::ClassDefinition appSwitcherPage();
objc::ClassDefinition controlCenterPage();
objc::ClassDefinition dockPage();
objc::ClassDefinition foldersPage();
objc::ClassDefinition forceTouchPage();
objc::ClassDefinition homeScreenPage();
objc::ClassDefinition iconsPage();
objc::ClassDefinition lockscreenPage();
objc::ClassDefinition notificationCenterPage();
objc::ClassDefinition statusBarPage();

// Every page class, in the area list's order; each derives from UIViewController.
std::vector<objc::ClassDefinition> quickEditPageClasses();

}  // namespace velumo_qe
