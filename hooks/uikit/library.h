// Velumo_UIKit: while the master switch is on, changes small pieces of the system user interface
// in every UIKit app (carrier text, time weight, breadcrumb, dictation key, keyboard haptics, table
// separators) and, in the Settings app, hides update badges, other apps' section and passcode
// dashes. Loaded into every app that links UIKit.
#pragma once

#include "platform/device/library_image.h"

// The library as the loader sees it: its name, its filter list and its constructor.
device::LibraryImage velumoUIKitLibrary();
