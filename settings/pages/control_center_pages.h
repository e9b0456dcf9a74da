// The control-centre area: the Control Center page with its two toggle-colour pages, the Force
// Touch page with the Custom Timers page it opens, and the Medusa (Slide Over) page. Each answers
// its class definition for the bundle's registration list (after TKVelumoAreaListController).
#pragma once

#include "platform/objc/runtime.h"

namespace velumo {

objc::ClassDefinition controlCenterPageDefinition();
objc::ClassDefinition stockToggleColorsPageDefinition();
objc::ClassDefinition flipswitchToggleColorsPageDefinition();
objc::ClassDefinition forceTouchPageDefinition();
objc::ClassDefinition customTimersPageDefinition();
objc::ClassDefinition medusaPageDefinition();

}  // namespace velumo
