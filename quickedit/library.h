// Velumo_QE: the Quick Edit overlay injected into SpringBoard. It makes sure the store holds the
// Quick Edit settings, puts an edit box on home-screen icons in editing mode, and opens the Quick
// Edit window from it.
#pragma once

#include <span>

#include "platform/device/library_image.h"

// The library as the loader sees it: its name, its filter list and its constructor.
device::LibraryImage velumoQuickEditLibrary();
// The library's resources on the device (the shared image bundle's Quick Edit image).
std::span<const foundation::EmbeddedFile> velumoQuickEditResources();
