// The runtime in one include, for code written against the platform.
#pragma once

#include "platform/objc/associated.h"
#include "platform/objc/class.h"
#include "platform/objc/hooking.h"
#include "platform/objc/ivars.h"
#include "platform/objc/object.h"
#include "platform/objc/ref.h"
#include "platform/objc/registration.h"
#include "platform/objc/runtime.h"
#include "platform/objc/selector.h"
#include "platform/objc/send.h"
#include "platform/objc/signature.h"
