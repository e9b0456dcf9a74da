/*
 * Runs blocks as the current main queue, inside the owner's runner when there is one.
 */
#include "platform/dispatch/main_queue.h"

#include "platform/dispatch/scheduler.h"

namespace dispatch {

MainQueue::MainQueue(Scheduler& scheduler, std::string label, Runner runInside)
    : scheduler_(scheduler), label_(std::move(label)), runInside_(std::move(runInside)) {}

MainQueue::~MainQueue() {
  // Queued entries hold a plain pointer to this queue, so they must go before it does; the
  // scheduler must outlive the queue.
  scheduler_.cancelAll(this);
}

void MainQueue::run(dispatch_block_t block) {
  auto body = [&] {
    QueueScope scope(this);
    block();
    block = nullptr;  // what it captured goes while the process is still current
  };
  if (runInside_)
    runInside_(body);
  else
    body();
}

MainQueue*& detail::currentQueue() {
  static MainQueue* current = nullptr;
  return current;
}

MainQueue* currentQueue() {
  return detail::currentQueue();
}

}  // namespace dispatch
