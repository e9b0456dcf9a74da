// The eight pages whose rows are switches only: Alerts, App Hide, App Orientation, Folders,
// Messages, Quick Edit Menu, Restrictions and Weather. Each answers its class definition for the
// bundle's registration list (after TKVelumoAreaListController).
#pragma once

#include "platform/objc/runtime.h"

namespace velumo {

objc::ClassDefinition alertsPageDefinition();
objc::ClassDefinition appHidePageDefinition();
objc::ClassDefinition appOrientationPageDefinition();
objc::ClassDefinition foldersPageDefinition();
objc::ClassDefinition messagesPageDefinition();
objc::ClassDefinition quickEditPageDefinition();
objc::ClassDefinition restrictionsPageDefinition();
objc::ClassDefinition weatherPageDefinition();

}  // namespace velumo
