// Velumo_Phone: hides tabs of the Phone app's tab bar and kinds of calls in its Recents list while
// the master switch is on. Loaded into the Phone app only.
#pragma once

#include "platform/device/library_image.h"

// The library as the loader sees it: its name, its filter list and its constructor.
device::LibraryImage velumoPhoneLibrary();
