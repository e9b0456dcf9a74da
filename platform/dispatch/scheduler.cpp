/*
 * Keeps queued blocks in a map ordered by due time and then sequence, and moves the virtual clock
 * as it runs them. Cancelling erases by that same key. Nothing runs until the clock is advanced or
 * a turn is requested.
 */
#include "platform/dispatch/scheduler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/dispatch/main_queue.h"
#include "platform/objc/runtime.h"

namespace dispatch {

namespace {
// A pass that runs this many entries is a block re-queueing itself for "now" forever.
constexpr std::size_t kMaxEntriesPerPass = 10'000'000;
}  // namespace

Ticket Scheduler::schedule(dispatch_time_t due, MainQueue* queue, dispatch_block_t block) {
  if (!queue) objc::runtimeFailure("dispatch: a block was queued on a null queue");
  // The ticket carries the raised time, so cancel finds the entry. At time 5, a block due at 3 is
  // queued for 5, behind those already there.
  if (due < now_) due = now_;
  const Ticket ticket{due, nextSequence_++};
  entries_.emplace(Key{ticket.due, ticket.sequence}, Entry{queue, std::move(block)});
  return ticket;
}

bool Scheduler::cancel(Ticket ticket) {
  return ticket && entries_.erase(Key{ticket.due, ticket.sequence}) > 0;
}

void Scheduler::cancelAll(const MainQueue* queue) {
  // Blocks are moved out first: releasing what they captured may queue or cancel entries.
  std::vector<dispatch_block_t> dropped;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.queue == queue) {
      dropped.push_back(std::move(it->second.block));
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void Scheduler::advance(double seconds) {
  // Written this way so that NaN, like zero and negative values, only runs what is due.
  if (!(seconds > 0)) return runDue();
  advanceTo(now_ + static_cast<dispatch_time_t>(std::llround(seconds * NSEC_PER_SEC)));
}

void Scheduler::advanceTo(dispatch_time_t time) {
  std::size_t ran = 0;
  while (!entries_.empty() && entries_.begin()->first.first <= time) {
    // The front is looked up afresh each time because blocks may queue or cancel entries. If an
    // entry due at 4 queues one for 6, that runs before an existing one due at 7.
    auto first = entries_.begin();
    now_ = std::max(now_, first->first.first);
    MainQueue* queue = first->second.queue;
    dispatch_block_t block = std::move(first->second.block);
    // Erased before it runs, so cancelling its ticket from inside the block answers false.
    entries_.erase(first);
    if (++ran > kMaxEntriesPerPass)
      objc::runtimeFailure("dispatch: a block keeps re-queueing itself without end");
    queue->run(std::move(block));
  }
  now_ = std::max(now_, time);
}

}  // namespace dispatch
