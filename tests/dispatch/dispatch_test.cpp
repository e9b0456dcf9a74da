/*
 * Checks the device's simulated clock and the work that hangs on it: queued blocks, once tokens,
 * timers and delayed selector sends, with two processes on one device. Work is queued inside
 * Process::run so that it belongs to that process, and it waits until advance moves the time on;
 * due blocks then run in time order with their own process current. Several tests watch a probe
 * through a Weak reference, which empties when the last strong one goes and so shows who was
 * holding it. The closing test drives a Scheduler and a MainQueue directly, without a device.
 */
#include "platform/dispatch/dispatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dispatch/main_queue.h"
#include "platform/dispatch/scheduler.h"
#include "platform/runloop/timer.h"
#include "tests/device/device_fixture.h"

namespace device_test {
namespace {

using namespace dispatch;

class DispatchTest : public DeviceTest {
 protected:
  DispatchTest() {
    alpha = device->launch(kAppA);
    beta = device->launch(kAppB);
  }
  // Initialised before the constructor body runs, so launch has a device to work on. Holding it by
  // unique_ptr lets a test end the device early with reset.
  std::unique_ptr<device::Device> device = std::make_unique<device::Device>(options());
  device::Process* alpha;
  device::Process* beta;
};

// What a block saw as it ran: its label, the bundle identifier of the process then current, and
// the device time in seconds.
struct Ran {
  std::string what;
  std::string process;
  double time;
};

TEST_F(DispatchTest, BlocksRunInTimeOrderAcrossProcessesAndInQueueingOrderWhenDueTogether) {
  std::vector<Ran> ran;
  auto queue = [&](device::Process* process, double delay, std::string what) {
    process->run([&] {
      // The block copies what, because this lambda has returned before the block runs; ran is
      // taken by reference and outlives the calls to advance.
      dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(delay * NSEC_PER_SEC)),
                     dispatch_get_main_queue(), [&ran, what, this] {
                       ran.push_back({what, device::Process::current()->bundleIdentifier(), device->now()});
                     });
    });
  };
  // The three due at 0.1 keep their queueing order even with beta's between alpha's, and a-late
  // runs last though it was queued first.
  queue(alpha, 0.2, "a-late");
  queue(alpha, 0.1, "a-first");
  queue(beta, 0.1, "b-second");
  queue(alpha, 0.1, "a-third");

  device->advance(0.05);
  EXPECT_TRUE(ran.empty());
  // One step takes the clock from 0.05 to 0.3, yet each block reads its own due time, 0.1 or 0.2,
  // rather than the end of the step.
  device->advance(0.25);
  ASSERT_EQ(ran.size(), 4u);
  const std::vector<std::string> order = {"a-first", "b-second", "a-third", "a-late"};
  const std::vector<std::string> processes = {kAppA, kAppB, kAppA, kAppA};
  const std::vector<double> times = {0.1, 0.1, 0.1, 0.2};
  for (std::size_t i = 0; i < ran.size(); ++i) {
    EXPECT_EQ(ran[i].what, order[i]);
    EXPECT_EQ(ran[i].process, processes[i]) << ran[i].what;
    EXPECT_DOUBLE_EQ(ran[i].time, times[i]) << ran[i].what;
  }
  EXPECT_DOUBLE_EQ(device->now(), 0.3);
}

TEST_F(DispatchTest, WorkQueuedWhileRunningThatIsAlreadyDueRunsInTheSamePass) {
  std::vector<std::string> ran;
  alpha->run([&] {
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(), [&] {
      ran.push_back("outer");
      dispatch_async(dispatch_get_main_queue(), [&] { ran.push_back("async"); });
      dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 2), dispatch_get_main_queue(),
                     [&] { ran.push_back("half later"); });
      dispatch_after(dispatch_time(DISPATCH_TIME_NOW, 2 * NSEC_PER_SEC), dispatch_get_main_queue(),
                     [&] { ran.push_back("too late"); });
    });
  });
  // The outer block runs at 1 s and its delays count from there: the async block is due at once,
  // the half-second one at 1.5 s, and the last at 3 s, beyond this advance.
  device->advance(1.6);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "async", "half later"}));
}

TEST_F(DispatchTest, DelayedBlockKeepsWhatItCapturesAliveUntilItHasRun) {
  Weak<Probe> watched;
  alpha->run([&] {
    // This reference ends with the scope, leaving the block's copy as the only strong one, so
    // watched tells whether the queue still holds the block.
    Ref<Probe> probe = Probe::make();
    watched = probe.get();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 10), dispatch_get_main_queue(),
                   [probe] { probe->tick(); });
  });
  ASSERT_TRUE(watched);
  device->advance(0.05);
  ASSERT_TRUE(watched);
  EXPECT_EQ(watched.get()->ticks, 0);
  device->advance(0.1);
  EXPECT_FALSE(watched);
}

TEST_F(DispatchTest, OnceRunsOncePerProcess) {
  // Both processes pass this same token, yet each gets its own run, so whether it is spent is
  // tracked per process and not in the token alone.
  static dispatch_once_t token;
  int runs = 0;
  auto reach = [&] { dispatch_once(&token, [&] { ++runs; }); };
  alpha->run(reach);
  alpha->run(reach);
  EXPECT_EQ(runs, 1);
  beta->run(reach);
  beta->run(reach);
  EXPECT_EQ(runs, 2);
}

TEST_F(DispatchTest, EndingAProcessDropsItsQueuedBlocks) {
  Weak<Probe> watched;
  bool ran = false;
  beta->run([&] {
    Ref<Probe> probe = Probe::make();
    watched = probe.get();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(),
                   [probe, &ran] { ran = true; });
  });
  device->terminate(kAppB);
  // Checked before time moves: terminating destroys the queued block and its captured probe at
  // once, rather than skipping the block when it falls due.
  EXPECT_FALSE(watched);
  device->advance(2);
  EXPECT_FALSE(ran);
}

// Timers and the delayed selector send.

using foundation::NSTimer;

TEST_F(DispatchTest, OneShotTimerFiresOnceWithTheTimerAsSenderThenLetsGoOfItsTarget) {
  Weak<Probe> watched;
  Ref<NSTimer> timer;
  alpha->run([&] {
    Ref<Probe> target = Probe::make();
    watched = target.get();
    timer = NSTimer::scheduledTimer(0.5, target, msg::tickWith, nullptr, false);
  });
  // Only the timer holds the target.
  device->advance(0.4);
  ASSERT_TRUE(watched);
  EXPECT_EQ(watched.get()->ticks, 0);
  EXPECT_TRUE(timer->isValid());

  // Keeps the probe alive through the firing, so its count and sender can still be read once the
  // timer has let go.
  Ref<Probe> target = watched.lock();
  device->advance(0.2);
  EXPECT_EQ(target->ticks, 1);
  EXPECT_EQ(target->lastSender.get(), timer.get());
  EXPECT_FALSE(timer->isValid());
  target->lastSender = nullptr;
  target = nullptr;
  EXPECT_FALSE(watched);
  device->advance(5);
}

TEST_F(DispatchTest, RepeatingTimerKeepsItsRhythmUntilInvalidated) {
  Ref<Probe> target;
  Ref<NSTimer> timer;
  alpha->run([&] {
    target = Probe::make();
    // Sent through the runtime, as a library does; the action takes no argument.
    timer =
        send<Ref<NSTimer>>(objc_getClass("NSTimer"),
                           foundation::msg::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats,
                           0.5, target, msg::tick, nullptr, true);
  });
  // Firings at 0.5, 1.0 and 1.5 fit into 1.6 seconds. The next is due at 2.0, counted from the
  // last due time and not from where the clock stopped.
  device->advance(1.6);
  EXPECT_EQ(target->ticks, 3);
  EXPECT_DOUBLE_EQ(timer->fireDate(), 2.0);

  alpha->run([&] { timer->invalidate(); });
  EXPECT_FALSE(timer->isValid());
  device->advance(5);
  EXPECT_EQ(target->ticks, 3);
  // The timer object is still referenced here, so a count of 1, the local reference, means
  // invalidating released the target.
  EXPECT_EQ(target->retainCount(), 1) << "an invalidated timer still holds its target";
}

TEST_F(DispatchTest, RepeatingTimerInvalidatedFromItsOwnActionStops) {
  Ref<Probe> target;
  Ref<NSTimer> timer;
  alpha->run([&] {
    target = Probe::make();
    timer = NSTimer::scheduledTimer(0.1, target, msg::stopWith, nullptr, true);
  });
  device->advance(1);
  EXPECT_EQ(target->ticks, 1);
  EXPECT_FALSE(timer->isValid());
}

TEST_F(DispatchTest, DelayedSelectorSendFitsTheArityAndHoldsTargetAndArgument) {
  Weak<Probe> watched;
  alpha->run([&] {
    Ref<Probe> target = Probe::make();
    watched = target.get();
    send<void>(target, foundation::msg::performSelector_withObject_afterDelay, msg::setNote,
               foundation::NSStr("NO"), 0.2);
    // The action tick takes no argument, so the null object is left out of the send, while setNote
    // above receives its string.
    send<void>(target, foundation::msg::performSelector_withObject_afterDelay, msg::tick, nullptr, 0.2);
  });
  device->advance(0.1);
  ASSERT_TRUE(watched);
  EXPECT_EQ(watched.get()->note, nullptr);
  Ref<Probe> target = watched.lock();
  // Two steps of 0.1 reach the due time of 0.2: work due at the very end of an advance still runs.
  device->advance(0.1);
  EXPECT_EQ(foundation::describe(target->note), "NO");
  EXPECT_EQ(target->ticks, 1);
}

// State that sends to its classes while it goes: it must go before the process's classes do.
struct StateThatSendsWhenItEnds {
  Ref<Probe> probe;
  ~StateThatSendsWhenItEnds() {
    if (probe) send<void>(probe, msg::tick);
  }
};

TEST_F(DispatchTest, DeviceEndsCleanlyWithTimersObserversAndLibraryStateStillLive) {
  Weak<Probe> timerTarget;
  Weak<Probe> stateProbe;
  alpha->run([&] {
    Ref<Probe> target = Probe::make();
    timerTarget = target.get();
    NSTimer::scheduledTimer(0.5, target, msg::tick, nullptr, true);
    foundation::NSNotificationCenter::defaultCenter()->addObserver(target, msg::tick, nullptr, nullptr);
    // The runtime keeps this state, so it outlives the block and ends with alpha's runtime.
    auto& state = Runtime::current()->local<StateThatSendsWhenItEnds>();
    state.probe = Probe::make();
    stateProbe = state.probe.get();
  });
  device->advance(1);
  ASSERT_TRUE(timerTarget);
  // Ending the device here, not in the fixture's destructor, lets the weak references be checked
  // afterwards; alpha and beta must not be used from here on.
  device.reset();
  EXPECT_FALSE(timerTarget);
  EXPECT_FALSE(stateProbe);
}

// The scheduler alone, with a queue that belongs to no process.
TEST(SchedulerTest, CancelledEntryNeverRunsAndTimeStillPasses) {
  Scheduler scheduler;
  MainQueue queue(scheduler, "plain");
  std::vector<int> ran;
  scheduler.schedule(NSEC_PER_SEC, &queue, [&] { ran.push_back(1); });
  Ticket second = scheduler.schedule(NSEC_PER_SEC, &queue, [&] { ran.push_back(2); });
  // Scheduled last but due first, so it runs ahead of the entry at one second.
  scheduler.schedule(0, &queue, [&] {
    ran.push_back(0);
    EXPECT_EQ(currentQueue(), &queue);
  });
  EXPECT_TRUE(scheduler.cancel(second));
  EXPECT_FALSE(scheduler.cancel(second));
  // The scheduler's advance takes seconds, while schedule and now count nanoseconds.
  scheduler.advance(1);
  EXPECT_EQ(ran, (std::vector<int>{0, 1}));
  EXPECT_EQ(scheduler.now(), NSEC_PER_SEC);
  EXPECT_EQ(currentQueue(), nullptr);
}

}  // namespace
}  // namespace device_test
