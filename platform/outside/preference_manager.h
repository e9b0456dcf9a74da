// The home-screen component's preference manager, "TKVLUPrefManager", as Quick Edit relies on it:
// `+sharedPrefs` gives one manager per process, and one BOOL getter per store key, named as the key,
// answers the key's value in its area dictionary as the store holds it at that moment (NO when the
// key or the dictionary is absent). Registered in SpringBoard only, and only on a device that has
// the component.
#pragma once

#include <vector>

#include "platform/objc/runtime.h"

namespace device {
class Process;
}

namespace outside {

inline constexpr const char* kPreferenceManagerClassName = "TKVLUPrefManager";

objc::ClassDefinition preferenceManagerDefinition();
// The framework that brings the manager into a process.
void setUpPreferenceManager(device::Process& process);

}  // namespace outside
