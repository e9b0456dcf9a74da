// Velumo_QE's per-process state: the implementations its hooks replaced, the shared window and the
// window levels it exports.
#pragma once

#include "platform/coregraphics/geometry.h"
#include "platform/objc/objc.h"

namespace velumo_qe {

using objc::BOOL;
using objc::id;
using objc::Ref;
using objc::SEL;

using InitWithFrameImp = Ref<objc::Object> (*)(id, SEL, coregraphics::CGRect);
using UpdateCloseBoxImp = void (*)(id, SEL, BOOL animated);
using LayoutIconImp = void (*)(id, SEL, id icon, unsigned long index, BOOL createViewNow, BOOL pop);
using LayoutIconsImp = void (*)(id, SEL, double duration, BOOL domino);

struct State {
  InitWithFrameImp boxInitWithFrame = nullptr;
  UpdateCloseBoxImp updateCloseBox = nullptr;
  LayoutIconImp layoutIcon = nullptr;
  LayoutIconsImp layoutIcons = nullptr;

  Ref<objc::Object> window;  // the shared Quick Edit window, made on first request

  // Exported constants; nothing reads them (the window uses its own level).
  double notificationCenterLevel = 1056.0;
  double statusBarLockScreenLevel = 1052.0;
  double alertRealLevel = 1996.0;
  double textEffectsLevel = 2100.0;
};

State& state();

}  // namespace velumo_qe
