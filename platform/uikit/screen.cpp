/*
 * Holds one process's device traits together with its screen and device objects, all in a single
 * ScreenState in the runtime's local storage. configureDevice fills in the traits, and the screen
 * and device objects read them through deviceTraits() at each call, so they keep no copies that
 * could go stale.
 */
#include "platform/uikit/screen.h"

#include "platform/uikit/taptic_engine.h"

namespace uikit {

namespace {

using objc::classMethod;
using objc::method;

// The traits and the two shared objects of one process.
struct ScreenState {
  DeviceTraits traits;
  Ref<UIScreen> screen;
  Ref<UIDevice> device;
};

ScreenState* screenState() {
  objc::Runtime* runtime = objc::Runtime::current();
  // Null when no runtime is current; the callers each handle that case.
  return runtime ? &runtime->local<ScreenState>() : nullptr;
}

}  // namespace

const DeviceTraits& deviceTraits() {
  // Static because the function returns a reference, which must outlive the call even when there
  // is no process state.
  static const DeviceTraits kOutsideAnyProcess;
  const ScreenState* s = screenState();
  return s ? s->traits : kOutsideAnyProcess;
}

void configureDevice(const DeviceTraits& traits) {
  if (ScreenState* s = screenState()) s->traits = traits;
  // The class is looked up first, so the installation is skipped in a process where it is not
  // registered.
  if (traits.tapticEngine && objc::objc_getClass(_UITapticEngine::kClassName))
    _UITapticEngine::installOnDevice();
}

Ref<UIScreen> UIScreen::mainScreen() {
  ScreenState* s = screenState();
  if (!s) return nullptr;
  // Made on the first request and kept, so later calls in the process return the same object.
  if (!s->screen) s->screen = objc::alloc<UIScreen>();
  return s->screen;
}

CGRect UIScreen::bounds() const {
  return deviceTraits().screenBounds;
}

CGFloat UIScreen::scale() const {
  return deviceTraits().screenScale;
}

objc::ClassDefinition UIScreen::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIScreen>,
          {classMethod<&UIScreen::mainScreen>(msg::mainScreen), method<&UIScreen::bounds>(msg::bounds),
           method<&UIScreen::scale>(msg::scale), method<&UIScreen::scale>(msg::nativeScale)},
          {}};
}

Ref<UIDevice> UIDevice::currentDevice() {
  ScreenState* s = screenState();
  if (!s) return nullptr;
  if (!s->device) s->device = objc::alloc<UIDevice>();
  return s->device;
}

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const {
  return deviceTraits().idiom;
}

objc::ClassDefinition UIDevice::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIDevice>,
          {classMethod<&UIDevice::currentDevice>(msg::currentDevice),
           method<&UIDevice::userInterfaceIdiomValue>(msg::userInterfaceIdiom)},
          {}};
}

}  // namespace uikit
