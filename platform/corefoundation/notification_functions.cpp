/*
 * Adapts the C-style calls to the centre objects: the getters find a centre through the current
 * server, and the other calls add the running process's queue, by which a centre tells processes
 * apart.
 */
#include "platform/corefoundation/notification_functions.h"

#include "platform/corefoundation/notification_server.h"
#include "platform/dispatch/main_queue.h"

namespace corefoundation {

CFNotificationCenterRef CFNotificationCenterGetDarwinNotifyCenter() {
  NotificationServer* server = currentNotificationServer();
  return server ? &server->darwin() : nullptr;
}

CFNotificationCenterRef CFNotificationCenterGetDistributedCenter() {
  NotificationServer* server = currentNotificationServer();
  return server ? &server->distributed() : nullptr;
}

void CFNotificationCenterAddObserver(CFNotificationCenterRef center, const void* observer,
                                     CFNotificationCallback callback, CFStringRef name,
                                     const objc::Object* object,
                                     CFNotificationSuspensionBehavior suspensionBehavior) {
  if (!center || !callback) return;
  dispatch::MainQueue* queue = dispatch::currentQueue();
  // The null check above comes first, so a null centre from a getter called outside a process
  // returns quietly, while a real centre used without a current queue fails here.
  if (!queue) objc::runtimeFailure("CFNotificationCenterAddObserver: called outside any process");
  center->addObserver(queue, observer, callback, name, object, suspensionBehavior);
}

void CFNotificationCenterRemoveEveryObserver(CFNotificationCenterRef center, const void* observer) {
  // Without a current queue this removes nothing, since addObserver refuses a null queue.
  if (center) center->removeEveryObserver(dispatch::currentQueue(), observer);
}

void CFNotificationCenterPostNotification(CFNotificationCenterRef center, CFStringRef name,
                                          const objc::Object* object, CFDictionaryRef userInfo,
                                          Boolean deliverImmediately) {
  if (!center || !name) return;
  center->post(dispatch::currentQueue(), name->utf8(), object, userInfo, deliverImmediately, false);
}

std::uint32_t notify_post(const char* name) {
  NotificationServer* server = currentNotificationServer();
  if (!server || !name) return NOTIFY_STATUS_FAILED;
  // The first true keeps deliverImmediately=NO out of the log line; it does not force delivery, as
  // the Darwin centre ignores it. The second marks the post as by name.
  server->darwin().post(dispatch::currentQueue(), name, nullptr, nullptr, true, true);
  return NOTIFY_STATUS_OK;
}

}  // namespace corefoundation
