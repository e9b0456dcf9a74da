// The keyboard: no dictation key, and one haptic tap per key touch through the device's private
// engine where the device has one.
#include "hooks/uikit/hooks.h"
#include "platform/foundation/string.h"

namespace velumo_uikit {

namespace {
// The engine's feedback for a key press.
constexpr int kKeyPressFeedback = 1001;
}  // namespace

BOOL shouldShowDictationKey(id self, SEL cmd) {
  if (active(&State::hideDictationKey)) return objc::NO;
  return state().shouldShowDictationKey(self, cmd);
}

void keyboardTouchesBegan(id self, SEL cmd, id touches, id event) {
  state().keyboardTouchesBegan(self, cmd, touches, event);
  if (active(&State::keyboardHaptics)) objc::send(self, msg::tapticFeedback, kKeyPressFeedback);
}

// The device's private engine, or nil. A device whose UIDevice lacks `_tapticEngine` has none (it
// is not asked, which would stop the app).
Ref<objc::Object> tapticEngine(id, SEL) {
  const Ref<objc::Object> device =
      objc::send<Ref<objc::Object>>(objc::objc_getClass("UIDevice"), msg::currentDevice);
  const SEL engineSelector =
      foundation::NSSelectorFromString(foundation::NSString::make("_tapticEngine").get());
  if (!objc::respondsToSelector(device, engineSelector)) return nullptr;
  return objc::send(device, msg::performSelector_withObject, engineSelector,
                    static_cast<objc::Object*>(nullptr));
}

void tapticFeedback(id self, SEL, int feedback) {
  const Ref<objc::Object> engine = objc::send(self, msg::tapticEngine);
  if (objc::respondsToSelector(engine, msg::actuateFeedback))
    objc::send(engine, msg::actuateFeedback, feedback);
}

}  // namespace velumo_uikit
