// A process's main queue: where its blocks, timers and notification deliveries run. The queue
// knows how to make its process current (runtime, file system, centres), so whatever runs on it
// runs "in" that process. Dispatch knows nothing else of processes.
#pragma once

#include <functional>
#include <string>

#include "platform/dispatch/dispatch.h"
#include "platform/scoped_current.h"

namespace dispatch {

class Scheduler;

class MainQueue {
 public:
  // Runs its argument inside the owning process; empty: the block just runs.
  using Runner = std::function<void(const dispatch_block_t&)>;

  MainQueue(Scheduler& scheduler, std::string label, Runner runInside = {});
  // Drops the blocks still queued for this queue.
  ~MainQueue();
  MainQueue(const MainQueue&) = delete;
  MainQueue& operator=(const MainQueue&) = delete;

  Scheduler& scheduler() const { return scheduler_; }
  // The owning process's bundle identifier, for logs.
  const std::string& label() const { return label_; }

  // A suspended process gets no notification deliveries until it resumes; its blocks and timers
  // still run (the platform lets an app that leaves the screen finish its queued work).
  bool isSuspended() const { return suspended_; }
  void setSuspended(bool suspended) { suspended_ = suspended; }

  // Runs `block` with this queue's process current and this queue as the main queue; the block
  // (and what it captured) is destroyed before the process stops being current.
  void run(dispatch_block_t block);

 private:
  Scheduler& scheduler_;
  std::string label_;
  Runner runInside_;
  bool suspended_ = false;
};

// The main queue of the running process; null outside any process.
MainQueue* currentQueue();

namespace detail {
MainQueue*& currentQueue();
}
// Makes `queue` the running process's main queue for the lifetime of the scope.
using QueueScope = ScopedCurrent<MainQueue, detail::currentQueue>;

}  // namespace dispatch
