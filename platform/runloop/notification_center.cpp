/*
 * Keeps a process's list of observers and delivers posts to them synchronously, in the order they
 * registered. The public methods only send; the Impl methods registered for those selectors do the
 * work on the shared registration list. A post is logged, dead registrations are pruned, the
 * matching ids are collected, and then each observer is looked up again and told. Adding, removing
 * and posting can all prune, so the list may shrink during any of them.
 */
#include "platform/runloop/notification_center.h"

#include <algorithm>

#include "platform/corefoundation/notification_server.h"
#include "platform/dispatch/main_queue.h"

namespace foundation {

namespace {
// The process's one default centre.
struct DefaultCenterSlot {
  // Lives in the runtime's local storage, which is what gives each process its own centre.
  Ref<NSNotificationCenter> center;
};

NSString* asString(Object* object) {
  return dynamic_cast<NSString*>(object);
}
}  // namespace

Ref<NSNotification> NSNotification::make(const NSString* name, Object* object, const NSDictionary* userInfo) {
  Ref<NSNotification> notification = objc::alloc<NSNotification>();
  notification->name_ = const_cast<NSString*>(name);
  notification->object_ = object;
  notification->userInfo_ = const_cast<NSDictionary*>(userInfo);
  return notification;
}

std::string NSNotification::describe() const {
  return "NSNotification " + (name_ ? name_->utf8() : std::string("(null)"));
}

Ref<NSNotificationCenter> NSNotificationCenter::defaultCenter() {
  Class* cls = objc::classOf<NSNotificationCenter>();
  return objc::send<Ref<NSNotificationCenter>>(cls, msg::defaultCenter);
}

// Creates the centre on first use and hands out the same one afterwards. Without a current runtime
// there is nowhere to keep it, so that counts as a runtime failure.
Ref<Object> NSNotificationCenter::defaultCenterImpl() {
  objc::Runtime* runtime = objc::Runtime::current();
  if (!runtime) objc::runtimeFailure("+[NSNotificationCenter defaultCenter] outside any process");
  DefaultCenterSlot& slot = runtime->local<DefaultCenterSlot>();
  if (!slot.center) slot.center = objc::alloc<NSNotificationCenter>();
  return slot.center;
}

void NSNotificationCenter::addObserver(Object* observer, SEL selector, const NSString* name, Object* object) {
  objc::send<void>(this, msg::addObserver_selector_name_object, observer, selector,
                   const_cast<NSString*>(name), object);
}
void NSNotificationCenter::removeObserver(Object* observer) {
  objc::send<void>(this, msg::removeObserver, observer);
}
void NSNotificationCenter::removeObserver(Object* observer, const NSString* name, Object* object) {
  objc::send<void>(this, msg::removeObserver_name_object, observer, const_cast<NSString*>(name), object);
}
void NSNotificationCenter::postNotificationName(const NSString* name, Object* object,
                                                const NSDictionary* userInfo) {
  objc::send<void>(this, msg::postNotificationName_object_userInfo, const_cast<NSString*>(name), object,
                   const_cast<NSDictionary*>(userInfo));
}
void NSNotificationCenter::postNotification(NSNotification* notification) {
  objc::send<void>(this, msg::postNotification, notification);
}

void NSNotificationCenter::addObserverImpl(Object* observer, SEL selector, Object* name, Object* object) {
  if (!observer || !selector) return;
  // Registrations whose observer has gone are otherwise dropped only by a post or a removal; a
  // process that adds observers and posts nothing would keep every dead one. Pruning each time the
  // list has doubled since the last prune keeps it within twice the live ones, at a constant
  // cost per registration.
  if (registrations_.size() >= pruneAt_) {
    prune();
    // For example, if 16 registrations prune down to 12, the next prune waits for a list of 24; if
    // only 3 are left, the floor of 16 applies.
    pruneAt_ = std::max(kFirstPruneAt, 2 * registrations_.size());
  }
  // A name that is not a string, nil included, registers for any name.
  NSString* text = asString(name);
  registrations_.push_back(
      {nextId_++, observer, selector, text ? text->utf8() : std::string(), !text, object, !object});
}

void NSNotificationCenter::removeObserverImpl(Object* observer) {
  std::erase_if(registrations_, [&](const Registration& r) { return r.observer.get() == observer; });
  prune();
}

// A nil name or object here matches whatever was registered. A given name does not remove a
// registration made for any name, and a given object does not remove one made for any sender.
void NSNotificationCenter::removeObserverNameObjectImpl(Object* observer, Object* name, Object* object) {
  NSString* text = asString(name);
  std::erase_if(registrations_, [&](const Registration& r) {
    return r.observer.get() == observer && (!text || (!r.anyName && r.name == text->utf8())) &&
           (!object || r.object.get() == object);
  });
  prune();
}

void NSNotificationCenter::prune() {
  // A registration ends with its observer; one for a particular sender ends with that sender.
  std::erase_if(registrations_,
                [](const Registration& r) { return !r.observer.get() || (!r.anyObject && !r.object.get()); });
}

// Counts with the opposite of prune's condition but drops nothing, so the result can be lower than
// registrationCount().
std::size_t NSNotificationCenter::observerCount() const {
  return std::count_if(registrations_.begin(), registrations_.end(), [](const Registration& r) {
    return r.observer.get() && (r.anyObject || r.object.get());
  });
}

void NSNotificationCenter::postNotificationImpl(Object* object) {
  auto* notification = dynamic_cast<NSNotification*>(object);
  if (!notification || !notification->name()) return;
  const std::string& name = notification->name()->utf8();
  Object* sender = notification->object();
  // Recorded before any matching, so a post that nobody observes is logged too.
  if (auto* server = corefoundation::currentNotificationServer()) {
    dispatch::MainQueue* queue = dispatch::currentQueue();
    server->record(corefoundation::CentreKind::Local, name, sender, notification->userInfo(), false, false,
                   queue ? queue->label() : "");
  }
  prune();
  // Observers may register or remove others while being told: take the list first, then tell
  // each one still registered and still alive.
  std::vector<std::uint64_t> matching;
  // The prune above has dropped registrations whose sender is gone, so an empty weak sender cannot
  // be mistaken for a post with a nil sender. Such a post reaches only those registered for any
  // sender.
  for (const Registration& r : registrations_)
    if ((r.anyName || r.name == name) && (r.anyObject || r.object.get() == sender)) matching.push_back(r.id);
  // Keeps the notification alive through the loop, whatever the observers release.
  Ref<NSNotification> keep(notification);
  for (std::uint64_t id : matching) {
    // Searched by id each time because an observer's action may grow or shrink the vector, which
    // would invalidate an iterator or index. An id no longer found was removed by an earlier
    // observer in this same post.
    auto it = std::find_if(registrations_.begin(), registrations_.end(),
                           [&](const Registration& r) { return r.id == id; });
    if (it == registrations_.end()) continue;
    // The strong reference keeps the observer alive until its own action returns.
    Ref<Object> observer = it->observer.lock();
    if (!observer) continue;
    objc::sendAction(observer, it->selector, notification);
  }
}

// Ends in the postNotification send, so a hook there also sees posts made by name.
void NSNotificationCenter::postNotificationNameImpl(Object* name, Object* object, Object* userInfo) {
  NSString* text = asString(name);
  if (!text) return;
  postNotification(NSNotification::make(text, object, dynamic_cast<NSDictionary*>(userInfo)));
}

void NSNotificationCenter::postNotificationNameObjectImpl(Object* name, Object* object) {
  postNotificationNameImpl(name, object, nullptr);
}

}  // namespace foundation
