// The steps a person takes with the system's own user interface in any UIKit app: the status bar,
// the keyboard, the haptics, the table separators, and the telephony service. Each is one entry of
// the step table (tools/steps.cpp), which checks its arguments.
#pragma once

#include <ostream>

#include "tools/scenario.h"

namespace device_tool {

void serviceStep(Scenario& scenario, const Arguments& arguments);     // service "TEXT"
void statusBarStep(Scenario& scenario, const Arguments& arguments);   // statusbar
void breadcrumbStep(Scenario& scenario, const Arguments& arguments);  // breadcrumb "APP"
void keyboardStep(Scenario& scenario, const Arguments& arguments);    // keyboard on|off
void keysStep(Scenario& scenario, const Arguments& arguments);        // keys "TEXT"
void hapticsStep(Scenario& scenario, const Arguments& arguments);     // haptics
void separatorsStep(Scenario& scenario, const Arguments& arguments);  // separators

// The keyboard line `show` adds while the keyboard is up in the running process.
void printKeyboard(std::ostream& out);

}  // namespace device_tool
