// The respring confirmation sheet, shown by the root page and by the Animations and Icons pages:
// "Not Right Now" closes it; "Respring" posts the respring notification for whoever restarts the
// home screen.
#pragma once

#include "platform/uikit/view_controller.h"

namespace velumo {

void presentRespringSheet(uikit::UIViewController* page);

}  // namespace velumo
