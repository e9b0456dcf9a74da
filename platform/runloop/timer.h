// NSTimer on the process's run loop (its main queue on the device clock), and NSObject's delayed
// selector send. A scheduled timer holds its target until it is invalidated or, when it does not
// repeat, until it has fired; the run loop holds the timer while it is valid. The action is sent
// with the timer as the sender, fitting the method's arity.
#pragma once

#include <vector>

#include "platform/dispatch/scheduler.h"
#include "platform/foundation/nsobject.h"

namespace foundation {

using NSTimeInterval = double;

class NSTimer : public NSObject {
 public:
  static constexpr const char* kClassName = "NSTimer";

  // Sent as `+scheduledTimerWithTimeInterval:target:selector:userInfo:repeats:`. Intervals below
  // 0.1 ms are raised to it, as the platform does. Stops outside any process.
  static Ref<NSTimer> scheduledTimer(NSTimeInterval interval, Object* target, SEL selector, Object* userInfo,
                                     bool repeats);

  void invalidate() { objc::send<void>(this, msg::invalidate); }
  bool isValid() const { return valid_; }
  NSTimeInterval timeInterval() const { return interval_; }
  Object* userInfo() const { return userInfo_.get(); }
  // Device-clock seconds of the next firing.
  NSTimeInterval fireDate() const;

 private:
  friend std::vector<objc::ClassDefinition> runLoopClasses();
  static Ref<Object> scheduledTimerImpl(double interval, Object* target, SEL selector, Object* userInfo,
                                        bool repeats);
  void invalidateImpl();
  void fireImpl();
  Ref<Object> userInfoValue() const { return userInfo_; }
  void scheduleNext(dispatch::dispatch_time_t due);

  NSTimeInterval interval_ = 0;
  Ref<Object> target_;
  SEL selector_ = nullptr;
  Ref<Object> userInfo_;
  bool repeats_ = false;
  bool valid_ = false;
  dispatch::MainQueue* queue_ = nullptr;
  dispatch::Ticket ticket_;
};

// `-[NSObject performSelector:withObject:afterDelay:]`: sends `selector` to `target` (fitting its
// arity, with `argument`) on the running process's main queue after `delay` seconds. The target
// and the argument are held until then.
void performSelectorAfterDelay(Object* target, SEL selector, Object* argument, NSTimeInterval delay);

// NSNotification, NSNotificationCenter and NSTimer, after foundationClasses().
std::vector<objc::ClassDefinition> runLoopClasses();
// Registers runLoopClasses() and adds the delayed selector send to NSObject.
void registerRunLoopClasses(objc::Runtime& runtime);

}  // namespace foundation
