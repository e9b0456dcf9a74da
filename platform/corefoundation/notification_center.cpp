/*
 * Turns a post into text and property-list bytes, picks the registrations that match, and runs
 * their callbacks later on the observing processes' queues. post logs first, groups the deliveries
 * by queue and passes them to schedule, whose block calls deliver. A delivery carries a
 * registration id rather than a pointer, so a removal between post and callback just makes the
 * lookup fail. Deliveries for a suspended queue go through keep into kept_, and queueResumed sends
 * them back to schedule.
 */
#include "platform/corefoundation/notification_center.h"

#include <algorithm>

#include "platform/corefoundation/notification_server.h"
#include "platform/dispatch/dispatch.h"
#include "platform/dispatch/main_queue.h"
#include "platform/foundation/property_list.h"

namespace corefoundation {

namespace {
std::optional<std::string> textOf(const objc::Object* object) {
  if (!object) return std::nullopt;
  return foundation::describe(object);
}
std::optional<std::string> nameOf(CFStringRef name) {
  if (!name) return std::nullopt;
  return name->utf8();
}
}  // namespace

NotificationCenter::NotificationCenter(NotificationServer& server, CentreKind kind)
    : server_(server), kind_(kind) {}

void NotificationCenter::addObserver(dispatch::MainQueue* queue, const void* observer,
                                     CFNotificationCallback callback, CFStringRef name,
                                     const objc::Object* object, CFNotificationSuspensionBehavior behavior) {
  if (!queue || !callback) return;
  // The Darwin centre carries no object, so an object to observe means nothing there.
  std::optional<std::string> observed = kind_ == CentreKind::Darwin ? std::nullopt : textOf(object);
  // Ids rise and new registrations go to the end, so the vector stays sorted by id, which find
  // relies on. Duplicates are not merged: an observer added twice for one name is matched twice by
  // a post.
  registrations_.push_back(
      {nextId_++, queue, observer, callback, nameOf(name), std::move(observed), behavior});
}

void NotificationCenter::removeEveryObserver(dispatch::MainQueue* queue, const void* observer) {
  // The remaining registrations keep their order, so the sort by id survives. Deliveries already
  // queued or kept stay where they are, and deliver skips them.
  std::erase_if(registrations_,
                [&](const Registration& r) { return r.queue == queue && r.observer == observer; });
}

bool NotificationCenter::matches(const Registration& r, const std::string& name,
                                 const std::optional<std::string>& object) const {
  // A registration with an object rejects a post without one, since an empty optional differs from
  // any text: "a" matches a post from "a", but not one from "b" or from nil.
  return (!r.name || *r.name == name) && (!r.object || r.object == object);
}

const NotificationCenter::Registration* NotificationCenter::find(std::uint64_t id) const {
  auto it = std::lower_bound(registrations_.begin(), registrations_.end(), id,
                             [](const Registration& r, std::uint64_t wanted) { return r.id < wanted; });
  return it != registrations_.end() && it->id == id ? &*it : nullptr;
}

void NotificationCenter::post(dispatch::MainQueue* poster, const std::string& name,
                              const objc::Object* object, const foundation::NSDictionary* userInfo,
                              bool deliverImmediately, bool byName) {
  const bool darwin = kind_ == CentreKind::Darwin;
  if (darwin) {
    object = nullptr;
    userInfo = nullptr;
  }
  // Logged before matching, so a post that nobody observes is recorded too.
  server_.record(kind_, name, object, userInfo, deliverImmediately, byName, poster ? poster->label() : "");

  // The payload crosses to the observers as it would between processes: as text and bytes.
  const std::optional<std::string> objectText = textOf(object);
  std::optional<std::string> userInfoBytes;
  if (userInfo) userInfoBytes = foundation::encodeBinaryPropertyList(userInfo);
  const bool forced = !darwin && deliverImmediately;

  // One delivery block per observing process, queued in the order the processes first observed.
  std::vector<std::pair<dispatch::MainQueue*, std::vector<Delivery>>> perQueue;
  for (const Registration& r : registrations_) {
    if (!matches(r, name, objectText)) continue;
    Delivery delivery{r.id, name, objectText, userInfoBytes,
                      forced || r.behavior == CFNotificationSuspensionBehaviorDeliverImmediately};
    if (r.queue->isSuspended() && !delivery.immediate) {
      keep(r.queue, r, std::move(delivery));
      continue;
    }
    // With matches in the order A, B, A, queue A gets one block of two deliveries and queue B one
    // block of one.
    auto it =
        std::find_if(perQueue.begin(), perQueue.end(), [&](const auto& p) { return p.first == r.queue; });
    if (it == perQueue.end()) it = perQueue.insert(perQueue.end(), {r.queue, {}});
    it->second.push_back(std::move(delivery));
  }
  for (auto& [queue, deliveries] : perQueue) schedule(queue, std::move(deliveries));
}

void NotificationCenter::keep(dispatch::MainQueue* queue, const Registration& registration,
                              Delivery delivery) {
  // This creates an entry even for a delivery that is then dropped, hence the empty check in
  // queueResumed.
  std::vector<Delivery>& kept = kept_[queue];
  switch (registration.behavior) {
    case CFNotificationSuspensionBehaviorDrop:
      return;
    case CFNotificationSuspensionBehaviorCoalesce: {
      // One delivery per name and registration, carrying the latest post, in the place of the first.
      auto same = std::find_if(kept.begin(), kept.end(), [&](const Delivery& d) {
        // The name counts as well, because a registration without a name takes them all: posts x,
        // y, x leave the second x, then y.
        return d.registration == delivery.registration && d.name == delivery.name;
      });
      if (same != kept.end()) {
        *same = std::move(delivery);
        return;
      }
      break;
    }
    // Hold arrives here, as would a value outside the enum.
    default:
      break;
  }
  kept.push_back(std::move(delivery));
}

void NotificationCenter::schedule(dispatch::MainQueue* queue, std::vector<Delivery> deliveries) {
  // The block holds this and queue as plain pointers, so both must still exist when it runs.
  dispatch::dispatch_async(queue, [this, queue, deliveries = std::move(deliveries)]() mutable {
    deliver(queue, std::move(deliveries));
  });
}

void NotificationCenter::deliver(dispatch::MainQueue* queue, std::vector<Delivery> deliveries) {
  for (Delivery& delivery : deliveries) {
    // Each call may add or remove registrations: look the registration up afresh every time.
    const Registration* r = find(delivery.registration);
    if (!r) continue;
    // The process may have been suspended since the post, so its suspension behaviour is applied
    // here as well.
    if (queue->isSuspended() && !delivery.immediate) {
      keep(queue, *r, std::move(delivery));
      continue;
    }
    // Copied out before the call, because the callback may change registrations_ and leave r
    // dangling.
    const CFNotificationCallback callback = r->callback;
    void* observer = const_cast<void*>(r->observer);
    // The name, object and user info become objects of the receiving process.
    objc::Ref<foundation::NSString> name = foundation::NSString::make(delivery.name);
    objc::Ref<foundation::NSString> object;
    if (delivery.object) object = foundation::NSString::make(*delivery.object);
    objc::Ref<foundation::NSDictionary> userInfo;
    if (delivery.userInfo)
      userInfo = objc::ref_dynamic_cast<foundation::NSDictionary>(
          foundation::decodePropertyList(*delivery.userInfo));
    callback(this, observer, name.get(), object.get(), userInfo.get());
  }
}

void NotificationCenter::queueResumed(dispatch::MainQueue* queue) {
  auto it = kept_.find(queue);
  if (it == kept_.end()) return;
  // Moved out and erased before scheduling, so anything kept from now on starts a fresh list.
  std::vector<Delivery> kept = std::move(it->second);
  kept_.erase(it);
  if (!kept.empty()) schedule(queue, std::move(kept));
}

// Registrations hold raw queue pointers that post dereferences, so this has to run before the
// queue is destroyed.
void NotificationCenter::removeQueue(const dispatch::MainQueue* queue) {
  std::erase_if(registrations_, [&](const Registration& r) { return r.queue == queue; });
  kept_.erase(queue);
}

}  // namespace corefoundation
