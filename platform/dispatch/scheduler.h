// The device's virtual clock and the one scheduler behind every main queue, timer and delayed
// send. Entries run in order of (due time, order queued); each belongs to a process's main queue
// and runs with that process current. Time moves only when the device lets it pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/dispatch/dispatch.h"

namespace dispatch {

// Names one queued entry, so a timer can take its next firing back.
struct Ticket {
  dispatch_time_t due = 0;
  std::uint64_t sequence = 0;  // 0: no entry
  explicit operator bool() const { return sequence != 0; }
};

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Nanoseconds since the device booted.
  dispatch_time_t now() const { return now_; }
  double nowSeconds() const { return static_cast<double>(now_) / NSEC_PER_SEC; }

  // Queues `block` to run on `queue` at `due` (a time already past runs at the next turn).
  Ticket schedule(dispatch_time_t due, MainQueue* queue, dispatch_block_t block);
  // Takes a queued entry back; false when it has run or was never queued.
  bool cancel(Ticket ticket);
  // Drops every entry of `queue` (its process is going away); what they captured is released.
  void cancelAll(const MainQueue* queue);

  // Lets `seconds` pass: runs every entry due by then in time order, each with the clock set to
  // its due time. Entries queued while running that are already due run in the same pass.
  void advance(double seconds);
  void advanceTo(dispatch_time_t time);
  // Runs what is due now without moving the clock: one turn of every run loop.
  void runDue() { advanceTo(now_); }

 private:
  struct Entry {
    MainQueue* queue;
    dispatch_block_t block;
  };
  using Key = std::pair<dispatch_time_t, std::uint64_t>;
  std::map<Key, Entry> entries_;
  dispatch_time_t now_ = 0;
  std::uint64_t nextSequence_ = 1;
};

}  // namespace dispatch
