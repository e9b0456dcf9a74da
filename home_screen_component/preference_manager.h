// The home-screen component's preference manager, "TKVLUPrefManager", as Quick Edit relies on it:
// `+sharedPrefs` gives one manager per process, and one BOOL getter per setting Quick Edit asks for
// (store::key::kQuickEditSwitches), named as its key but one, answers the key's value in its area
// dictionary as the store holds it at that moment (NO when the key or the dictionary is absent).
// The component runs in SpringBoard beside Velumo_QE, not as part of it: Quick Edit finds the class
// by name, and a device without the component has none.
#pragma once

#include "platform/device/app_catalogue.h"

namespace home_screen_component {

// The component as a framework of SpringBoard's: it brings the manager into the process.
device::Framework homeScreenComponent();

}  // namespace home_screen_component
