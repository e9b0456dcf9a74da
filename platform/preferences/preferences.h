// The Settings app's list framework in one include, and the classes the Settings process registers
// after Foundation's and UIKit's.
#pragma once

#include <vector>

#include "platform/preferences/bundle_registry.h"
#include "platform/preferences/control_cell.h"
#include "platform/preferences/edit_text_cell.h"
#include "platform/preferences/list_controller.h"
#include "platform/preferences/list_items_controller.h"
#include "platform/preferences/row_list.h"
#include "platform/preferences/row_values.h"
#include "platform/preferences/segment_cell.h"
#include "platform/preferences/slider_cell.h"
#include "platform/preferences/specifier.h"
#include "platform/preferences/switch_cell.h"
#include "platform/preferences/table_cell.h"

namespace preferences {

// The framework's classes in registration order (superclasses first).
std::vector<objc::ClassDefinition> preferencesClasses();

}  // namespace preferences
