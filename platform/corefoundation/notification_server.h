// The device's notification server: the Darwin and distributed centres, the post log, and a
// runtime of its own in which the log keeps its copies of user infos. The device owns one and
// makes it current with each process, so the CF functions and the local centres find it.
#pragma once

#include <string>

#include "platform/corefoundation/notification_center.h"
#include "platform/corefoundation/notification_log.h"
#include "platform/dispatch/scheduler.h"
#include "platform/objc/runtime.h"
#include "platform/scoped_current.h"

namespace corefoundation {

class NotificationServer {
 public:
  // `clock` dates the log's records.
  explicit NotificationServer(const dispatch::Scheduler& clock);
  ~NotificationServer();
  NotificationServer(const NotificationServer&) = delete;
  NotificationServer& operator=(const NotificationServer&) = delete;

  NotificationCenter& darwin() { return darwin_; }
  NotificationCenter& distributed() { return distributed_; }
  PostLog& log() { return log_; }

  // Records a post. The user info is copied into the server's runtime (a user info that a
  // property list cannot hold is recorded as null).
  void record(CentreKind centre, const std::string& name, const objc::Object* object,
              const foundation::NSDictionary* userInfo, bool deliverImmediately, bool byName,
              const std::string& poster);

  // Forwarded to both centres.
  void queueResumed(dispatch::MainQueue* queue);
  void removeQueue(const dispatch::MainQueue* queue);

 private:
  const dispatch::Scheduler& clock_;
  objc::Runtime runtime_;  // before the log: outlives its copies
  PostLog log_;
  NotificationCenter darwin_;
  NotificationCenter distributed_;
};

// The server of the running process's device; null outside any process.
NotificationServer* currentNotificationServer();

namespace detail {
NotificationServer*& currentNotificationServer();
}
// Makes a device's server the running process's for the lifetime of the scope.
using NotificationServerScope = ScopedCurrent<NotificationServer, detail::currentNotificationServer>;

}  // namespace corefoundation
