// Velumo_Camera's per-process state: its flags, its exported variable and the implementations its
// hooks replaced.
#pragma once

#include "platform/objc/objc.h"
#include "store/hook_library.h"

namespace velumo_camera {

using objc::BOOL;
using objc::id;
using objc::SEL;

using SetModeImp = void (*)(id, SEL, long mode);
using SetFlagImp = void (*)(id, SEL, BOOL allows);
using CaptureImp = BOOL (*)(id, SEL, id request, id* error);
using LoadViewImp = void (*)(id, SEL);

struct State : store::HookLibraryState {
  bool alwaysHDR = false;
  bool flashWarning = false;
  bool doubleTapFlip = false;

  // Exported as `kShouldTake`: the next still capture was confirmed by the person.
  bool shouldTake = false;

  SetModeImp setHDRMode = nullptr;
  SetFlagImp setAllowsAutomaticHDRMode = nullptr;
  SetModeImp setViewfinderHDRMode = nullptr;
  CaptureImp captureStillImage = nullptr;
  LoadViewImp loadView = nullptr;
};

}  // namespace velumo_camera
