// The Core Foundation notification API as the system calls it: the Darwin centre (device-wide, a
// name and nothing else), the distributed centre (a name, a string object and a user info), and
// notify_post. Strings and dictionaries are the foundation classes themselves, as toll-free
// bridging makes them on the platform.
#pragma once

#include <cstdint>

#include "platform/foundation/dictionary.h"
#include "platform/foundation/string.h"

namespace corefoundation {

using CFIndex = long;
using Boolean = bool;
using CFStringRef = const foundation::NSString*;
using CFDictionaryRef = const foundation::NSDictionary*;

class NotificationCenter;
using CFNotificationCenterRef = NotificationCenter*;

// Receives the centre, the observer pointer given at registration, the name, the object and the
// user info (null on the Darwin centre). Runs on the observing process's main queue.
using CFNotificationCallback = void (*)(CFNotificationCenterRef center, void* observer, CFStringRef name,
                                        const void* object, CFDictionaryRef userInfo);

// What happens to a notification for a process that is suspended.
enum CFNotificationSuspensionBehavior : CFIndex {
  CFNotificationSuspensionBehaviorDrop = 1,                // lost
  CFNotificationSuspensionBehaviorCoalesce = 2,            // one delivery per name at resume
  CFNotificationSuspensionBehaviorHold = 3,                // every one, in order, at resume
  CFNotificationSuspensionBehaviorDeliverImmediately = 4,  // delivered anyway
};

// The centres of the running process's device; null outside any process.
CFNotificationCenterRef CFNotificationCenterGetDarwinNotifyCenter();
CFNotificationCenterRef CFNotificationCenterGetDistributedCenter();

// Registers `callback` for `name` (null: every name) from `object` (null: any sender; ignored on
// the Darwin centre) for the running process. A null centre or callback does nothing.
void CFNotificationCenterAddObserver(CFNotificationCenterRef center, const void* observer,
                                     CFNotificationCallback callback, CFStringRef name,
                                     const objc::Object* object,
                                     CFNotificationSuspensionBehavior suspensionBehavior);
void CFNotificationCenterRemoveEveryObserver(CFNotificationCenterRef center, const void* observer);

// Posts `name` from the running process. The Darwin centre drops the object and the user info
// and ignores deliverImmediately (it is logged as given); on the distributed centre
// deliverImmediately reaches suspended processes at once. The post is logged on the device.
void CFNotificationCenterPostNotification(CFNotificationCenterRef center, CFStringRef name,
                                          const objc::Object* object, CFDictionaryRef userInfo,
                                          Boolean deliverImmediately);

inline constexpr std::uint32_t NOTIFY_STATUS_OK = 0;
inline constexpr std::uint32_t NOTIFY_STATUS_FAILED = 1000000;
// Posts `name` on the Darwin centre by name: it reaches the same observers; logged as by name.
// Answers NOTIFY_STATUS_FAILED for a null name or outside any process.
std::uint32_t notify_post(const char* name);

}  // namespace corefoundation
