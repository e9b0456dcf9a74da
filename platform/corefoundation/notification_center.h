// A device-wide notification centre: the Darwin centre or the distributed centre. Observers
// belong to a process (its main queue); deliveries run there, asynchronously, in post order.
// A process that is suspended gets what its registrations' suspension behaviour says when it
// resumes: coalesced (one per name, the latest post), held (all), dropped, or delivered anyway.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/corefoundation/notification_functions.h"
#include "platform/corefoundation/notification_log.h"

namespace dispatch {
class MainQueue;
}

namespace corefoundation {

class NotificationServer;

class NotificationCenter {
 public:
  NotificationCenter(NotificationServer& server, CentreKind kind);
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  CentreKind kind() const { return kind_; }

  void addObserver(dispatch::MainQueue* queue, const void* observer, CFNotificationCallback callback,
                   CFStringRef name, const objc::Object* object, CFNotificationSuspensionBehavior behavior);
  void removeEveryObserver(dispatch::MainQueue* queue, const void* observer);

  // `poster` is the posting process's queue, or null for a post from the device itself.
  void post(dispatch::MainQueue* poster, const std::string& name, const objc::Object* object,
            const foundation::NSDictionary* userInfo, bool deliverImmediately, bool byName);

  // The process of `queue` came to the front: what was kept for it is queued for delivery.
  void queueResumed(dispatch::MainQueue* queue);
  // The process of `queue` is going away: its registrations and kept deliveries end.
  void removeQueue(const dispatch::MainQueue* queue);

  std::size_t observerCount() const { return registrations_.size(); }

 private:
  struct Registration {
    std::uint64_t id;
    dispatch::MainQueue* queue;
    const void* observer;
    CFNotificationCallback callback;
    std::optional<std::string> name;    // nothing: every name
    std::optional<std::string> object;  // the observed sender's text; nothing: any sender
    CFNotificationSuspensionBehavior behavior;
  };
  // One notification on its way to one registration. The payload travels as text and
  // property-list bytes, as between processes, and becomes objects in the receiver's runtime.
  struct Delivery {
    std::uint64_t registration;
    std::string name;
    std::optional<std::string> object;
    std::optional<std::string> userInfo;  // binary property list
    bool immediate;                       // reaches the process even while suspended
  };

  const Registration* find(std::uint64_t id) const;
  bool matches(const Registration& r, const std::string& name,
               const std::optional<std::string>& object) const;
  void schedule(dispatch::MainQueue* queue, std::vector<Delivery> deliveries);
  void deliver(dispatch::MainQueue* queue, std::vector<Delivery> deliveries);
  void keep(dispatch::MainQueue* queue, const Registration& registration, Delivery delivery);

  NotificationServer& server_;
  CentreKind kind_;
  std::vector<Registration> registrations_;  // in registration order
  std::uint64_t nextId_ = 1;
  std::unordered_map<const dispatch::MainQueue*, std::vector<Delivery>> kept_;  // for suspended processes
};

}  // namespace corefoundation
