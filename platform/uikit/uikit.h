// UIKit in one include, and the definitions every UIKit process registers after Foundation's.
#pragma once

#include <vector>

#include "platform/uikit/alert_controller.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/appearance.h"
#include "platform/uikit/backdrop_view.h"
#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/collection_view.h"
#include "platform/uikit/color.h"
#include "platform/uikit/control.h"
#include "platform/uikit/font.h"
#include "platform/uikit/gesture_recognizer.h"
#include "platform/uikit/graphics.h"
#include "platform/uikit/image.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/index_path.h"
#include "platform/uikit/keyboard.h"
#include "platform/uikit/keyboard_notifications.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layer.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/navigation_item.h"
#include "platform/uikit/responder.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/slider.h"
#include "platform/uikit/status_bar.h"
#include "platform/uikit/stepper.h"
#include "platform/uikit/switch.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/table_view_cell.h"
#include "platform/uikit/taptic_engine.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/toolbar.h"
#include "platform/uikit/view.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"

namespace uikit {

// The UIKit classes in registration order (superclasses first).
std::vector<objc::ClassDefinition> uikitClasses();

}  // namespace uikit
