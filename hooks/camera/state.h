// Velumo_Camera's per-process state: its flags, its exported variable and the implementations its
// hooks replaced.
#pragma once

#include "hook_scheme/hook_library.h"
#include "platform/hosts/messages.h"
#include "platform/objc/objc.h"

namespace velumo_camera {

using objc::BOOL;
using objc::id;
using objc::ImpFor;
using objc::SEL;

namespace msg {
using namespace hosts::msg;
// Added to the viewfinder by the library.
inline constexpr objc::Message<"vlu_doYouReallyWantToUseFlash", void()> vlu_doYouReallyWantToUseFlash;
inline constexpr objc::Message<"flipCamera:", void(id)> flipCamera;
}  // namespace msg

struct State : hook_scheme::HookLibraryState {
  bool alwaysHDR = false;
  bool flashWarning = false;
  bool doubleTapFlip = false;

  // Exported as `kShouldTake`: the next still capture was confirmed by the person.
  bool shouldTake = false;

  ImpFor<msg::setHDRMode> setHDRMode = nullptr;
  ImpFor<msg::setAllowsAutomaticHDRMode> setAllowsAutomaticHDRMode = nullptr;
  ImpFor<msg::_setHDRMode> setViewfinderHDRMode = nullptr;
  ImpFor<msg::_captureStillImageWithRequest_error> captureStillImage = nullptr;
  ImpFor<msg::loadView> loadView = nullptr;
};

}  // namespace velumo_camera
