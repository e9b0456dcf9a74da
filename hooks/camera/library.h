// Velumo_Camera: keeps HDR on, asks before a still picture is taken with the flash, and flips the
// camera on a double tap of the viewfinder, while the master switch is on. Loaded into the Camera
// app only. Exports `kShouldTake` (a bool): YES lets the next still capture through.
#pragma once

#include "platform/device/library_image.h"

// The library as the loader sees it: its name, its filter list and its constructor.
device::LibraryImage velumoCameraLibrary();
