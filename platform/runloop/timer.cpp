/*
 * Runs timers and delayed sends through the scheduler of the process's current queue. A timer
 * holds a ticket for its pending entry; when the entry runs it clears the ticket, fires the action
 * and, for a repeating timer still valid, schedules the next one. Invalidating cancels the ticket
 * and drops the target and user info. The end of the file registers the notification and timer
 * classes with a runtime and adds the delayed perform to NSObject.
 */
#include "platform/runloop/timer.h"

#include <algorithm>
#include <cmath>

#include "platform/dispatch/main_queue.h"
#include "platform/runloop/notification_center.h"

namespace foundation {

namespace {
// Floor for timer intervals, in seconds. A zero or negative interval is raised to it, so a
// repeating timer's next due time always lies later than the last firing.
constexpr NSTimeInterval kMinimumInterval = 0.0001;

// Rounds to the nearest nanosecond: 0.25 seconds becomes 250000000.
dispatch::dispatch_time_t nanoseconds(NSTimeInterval seconds) {
  return static_cast<dispatch::dispatch_time_t>(std::llround(seconds * dispatch::NSEC_PER_SEC));
}

dispatch::MainQueue* runningQueue(const char* what) {
  dispatch::MainQueue* queue = dispatch::currentQueue();
  if (!queue) objc::runtimeFailure(std::string(what) + " outside any process");
  return queue;
}
}  // namespace

Ref<NSTimer> NSTimer::scheduledTimer(NSTimeInterval interval, Object* target, SEL selector, Object* userInfo,
                                     bool repeats) {
  return objc::send<Ref<NSTimer>>(objc::classOf<NSTimer>(),
                                  msg::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats,
                                  interval, target, selector, userInfo, repeats);
}

Ref<Object> NSTimer::scheduledTimerImpl(double interval, Object* target, SEL selector, Object* userInfo,
                                        bool repeats) {
  dispatch::MainQueue* queue = runningQueue("+[NSTimer scheduledTimerWithTimeInterval:...]");
  Ref<NSTimer> timer = objc::alloc<NSTimer>();
  timer->interval_ = std::max(interval, kMinimumInterval);
  timer->target_ = target;
  timer->selector_ = selector;
  timer->userInfo_ = userInfo;
  timer->repeats_ = repeats;
  // The fields are filled in before scheduleNext, which needs queue_ and whose entry does nothing
  // while valid_ is false.
  timer->valid_ = true;
  timer->queue_ = queue;
  timer->scheduleNext(queue->scheduler().now() + nanoseconds(timer->interval_));
  return timer;
}

void NSTimer::scheduleNext(dispatch::dispatch_time_t due) {
  // The run loop's entry holds the timer while it is valid.
  Ref<NSTimer> self(this);
  ticket_ = queue_->scheduler().schedule(due, queue_, [self] {
    // This entry is used up, so the ticket is emptied before the action runs: an invalidate from
    // within the action then has nothing to cancel, and the check afterwards can tell whether a
    // new entry was scheduled meanwhile.
    self->ticket_ = {};
    if (!self->valid_) return;
    // Read before the action runs. With an interval of 2 seconds, a firing at 10 and an action
    // lasting 0.5, the next one is due at 12, not 12.5.
    const dispatch::dispatch_time_t firedAt = self->queue_->scheduler().now();
    self->fireImpl();
    // Repeating timers keep their rhythm from the planned time, not from when the action ended.
    if (self->valid_ && self->repeats_ && !self->ticket_)
      self->scheduleNext(firedAt + nanoseconds(self->interval_));
  });
}

// Also reached directly through the `fire` selector. A repeating timer then keeps its pending
// entry, so its rhythm is unchanged; a one-shot timer is invalidated, which cancels the entry
// still waiting.
void NSTimer::fireImpl() {
  if (!valid_) return;
  Ref<Object> target = target_;  // the action may invalidate the timer and drop its target
  // Holds the timer through the action, which may release the other references to it; repeats_ is
  // still read afterwards.
  Ref<NSTimer> self(this);
  objc::sendAction(target, selector_, this);
  if (!repeats_) invalidateImpl();
}

// Further calls do nothing, since valid_ is already false. The ticket is emptied as it is handed
// to cancel, so it cannot be cancelled twice.
void NSTimer::invalidateImpl() {
  if (!valid_) return;
  valid_ = false;
  if (ticket_ && queue_) queue_->scheduler().cancel(std::exchange(ticket_, {}));
  target_ = nullptr;
  userInfo_ = nullptr;
}

// The pending entry's due time in seconds on the scheduler's clock.
NSTimeInterval NSTimer::fireDate() const {
  return static_cast<NSTimeInterval>(ticket_.due) / dispatch::NSEC_PER_SEC;
}

// The scheduled entry holds the target and argument until it has run, and no ticket is handed back
// to the caller. A negative delay counts as zero, and even then the send is left to the scheduler.
void performSelectorAfterDelay(Object* target, SEL selector, Object* argument, NSTimeInterval delay) {
  if (!target || !selector) return;
  dispatch::MainQueue* queue = runningQueue("-[NSObject performSelector:withObject:afterDelay:]");
  Ref<Object> heldTarget(target);
  Ref<Object> heldArgument(argument);
  queue->scheduler().schedule(
      queue->scheduler().now() + nanoseconds(std::max(delay, 0.0)), queue,
      [heldTarget, selector, heldArgument] { objc::sendAction(heldTarget, selector, heldArgument); });
}

namespace {
// Has the plain form of a method implementation, receiver and selector first, because it is added
// to NSObject as a function and not as a member.
void objectPerformAfterDelay(id self, SEL, SEL selector, id argument, double delay) {
  performSelectorAfterDelay(self, selector, argument, delay);
}
}  // namespace

// A friend of both notification classes, which lets it name their private Impl methods here.
std::vector<objc::ClassDefinition> runLoopClasses() {
  using objc::classMethod;
  using objc::method;
  return {
      {"NSNotification",
       "NSObject",
       &objc::makeInstance<NSNotification>,
       {
           method<&NSNotification::nameValue>(msg::name),
           method<&NSNotification::objectValue>(msg::object),
           method<&NSNotification::userInfoValue>(msg::userInfo),
       },
       {}},
      {"NSNotificationCenter",
       "NSObject",
       &objc::makeInstance<NSNotificationCenter>,
       {
           classMethod<&NSNotificationCenter::defaultCenterImpl>(msg::defaultCenter),
           method<&NSNotificationCenter::addObserverImpl>(msg::addObserver_selector_name_object),
           method<&NSNotificationCenter::removeObserverImpl>(msg::removeObserver),
           method<&NSNotificationCenter::removeObserverNameObjectImpl>(msg::removeObserver_name_object),
           method<&NSNotificationCenter::postNotificationImpl>(msg::postNotification),
           method<&NSNotificationCenter::postNotificationNameImpl>(msg::postNotificationName_object_userInfo),
           method<&NSNotificationCenter::postNotificationNameObjectImpl>(msg::postNotificationName_object),
       },
       {}},
      {"NSTimer",
       "NSObject",
       &objc::makeInstance<NSTimer>,
       {
           classMethod<&NSTimer::scheduledTimerImpl>(
               msg::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats),
           method<&NSTimer::invalidateImpl>(msg::invalidate),
           method<&NSTimer::isValid>(msg::isValid),
           method<&NSTimer::timeInterval>(msg::timeInterval),
           method<&NSTimer::userInfoValue>(msg::userInfo),
           method<&NSTimer::fireImpl>(msg::fire),
       },
       {}},
  };
}

// NSObject must already be in the runtime: it is the superclass named in these definitions, and
// the delayed perform is added to it so that its subclasses inherit the method.
void registerRunLoopClasses(objc::Runtime& runtime) {
  objc::RuntimeScope scope(&runtime);
  runtime.addClasses(runLoopClasses());
  objc::class_addMethod(runtime.classNamed("NSObject"), msg::performSelector_withObject_afterDelay,
                        &objectPerformAfterDelay,
                        objc::typeEncoding(msg::performSelector_withObject_afterDelay));
}

}  // namespace foundation
