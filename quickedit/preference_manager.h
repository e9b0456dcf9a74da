// The home-screen component's preference manager, looked up by name each time it is wanted: Quick
// Edit takes every setting it obeys or shows from it. When the class is missing the manager is nil
// and every getter reads NO.
#pragma once

#include "platform/objc/objc.h"

namespace velumo_qe {

// `+[TKVLUPrefManager sharedPrefs]`, or nil when the host has no such class.
objc::Ref<objc::Object> sharedPrefManager();
// The manager's BOOL getter named `getter`; NO for a nil manager or one without that getter.
bool preferenceValue(objc::Object* manager, const char* getter);

}  // namespace velumo_qe
