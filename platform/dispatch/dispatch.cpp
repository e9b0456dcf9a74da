/*
 * Maps the Grand Central Dispatch calls onto the running process's queue and the device's
 * scheduler. Delayed and asynchronous blocks both become scheduler entries, differing only in due
 * time. Once-only blocks run at once, in the caller.
 */
#include "platform/dispatch/dispatch.h"

#include <unordered_set>

#include "platform/dispatch/main_queue.h"
#include "platform/dispatch/scheduler.h"
#include "platform/objc/runtime.h"

namespace dispatch {

namespace {
// The once-tokens that have run in one process.
struct OnceRecord {
  std::unordered_set<const void*> done;
};
}  // namespace

dispatch_queue_t dispatch_get_main_queue() {
  return currentQueue();
}

dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t delta) {
  // With the clock at 5 s, "now" plus 2 s gives 7,000,000,000. Outside a process the base is 0.
  if (when == DISPATCH_TIME_NOW) {
    MainQueue* queue = currentQueue();
    when = queue ? queue->scheduler().now() : 0;
  }
  return when + delta;
}

void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block) {
  if (!queue) objc::runtimeFailure("dispatch_after: null queue");
  queue->scheduler().schedule(when, queue, std::move(block));
}

void dispatch_async(dispatch_queue_t queue, dispatch_block_t block) {
  if (!queue) objc::runtimeFailure("dispatch_async: null queue");
  queue->scheduler().schedule(queue->scheduler().now(), queue, std::move(block));
}

void dispatch_once(dispatch_once_t* predicate, dispatch_block_t block) {
  // Outside any process the program itself is the one process.
  static OnceRecord programRecord;
  objc::Runtime* runtime = objc::Runtime::current();
  OnceRecord& record = runtime ? runtime->local<OnceRecord>() : programRecord;
  // Only the token's address is used, never its value. It is recorded before the block runs, so a
  // nested call with the same token returns immediately.
  if (!record.done.insert(predicate).second) return;
  block();
}

}  // namespace dispatch
