// SpringBoard's screen for the scenario language: the home-screen icons, then the floating window a
// library shows over them (its frame as on screen at that moment, and the page on top of its
// navigation stack), and what a person does on that window. Run with the SpringBoard process current.
#pragma once

#include <ostream>
#include <string>

#include "platform/uikit/window.h"
#include "tools/drivers/page_inspector.h"

namespace device_tool {

void printSpringBoardScreen(std::ostream& out);
// `box x=… y=… w=… h=… scale=…` of the icon's extra box as on screen now, or `nobox`; false when
// the home screen has no such icon.
bool printIconBox(const std::string& icon, std::ostream& out);

// The window shown in front of the home screen, or null.
objc::Ref<uikit::UIWindow> frontWindow();
// A person's actions on the front window's page; false when there is nothing to act on. A tap
// chooses a row of the page's table, or the tile showing that text on the page's grid; setting a
// switch flips it only when it is not already so (`"TITLE"#N` counts switch rows only).
bool tapInWindow(uikit::UIWindow* window, const drivers::RowTitle& row);
bool setWindowSwitch(uikit::UIWindow* window, const drivers::RowTitle& row, bool on);
bool goBackInWindow(uikit::UIWindow* window);
bool pressWindowBarButton(uikit::UIWindow* window, const std::string& title);

}  // namespace device_tool
