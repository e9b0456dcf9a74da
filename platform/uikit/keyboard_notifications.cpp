#include "platform/uikit/keyboard_notifications.h"

#include "platform/runloop/notification_center.h"

namespace uikit {

namespace {

struct KeyboardPosterSlot {
  KeyboardPoster poster;
};

void postOnLocalCentre(const char* name, Object* sender) {
  // A process without the run-loop classes has no centre to hear it.
  if (!objc::objc_getClass(foundation::NSNotificationCenter::kClassName)) return;
  if (Ref<foundation::NSNotificationCenter> centre = foundation::NSNotificationCenter::defaultCenter())
    centre->postNotificationName(NSString::make(name), sender, nullptr);
}

}  // namespace

void setKeyboardPoster(KeyboardPoster poster) {
  if (objc::Runtime* runtime = objc::Runtime::current())
    runtime->local<KeyboardPosterSlot>().poster = std::move(poster);
}

void postKeyboardNotification(const char* name, Object* sender) {
  objc::Runtime* runtime = objc::Runtime::current();
  if (!runtime) return;
  if (const KeyboardPoster& poster = runtime->local<KeyboardPosterSlot>().poster)
    poster(name, sender);
  else
    postOnLocalCentre(name, sender);
}

}  // namespace uikit
