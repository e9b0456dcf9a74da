// Grand Central Dispatch as the system uses it: the main queue of the running process, delayed
// and asynchronous blocks on the device's virtual clock, and once-only initialisation.
//
// Several simulated processes live in one program, so "once" means once per process: the token's
// address names the initialisation, and each process keeps its own record of what has run.
#pragma once

#include <cstdint>
#include <functional>

namespace dispatch {

using dispatch_block_t = std::function<void()>;
using dispatch_time_t = std::int64_t;  // nanoseconds on the device clock
inline constexpr dispatch_time_t DISPATCH_TIME_NOW = 0;
inline constexpr std::int64_t NSEC_PER_SEC = 1'000'000'000;
inline constexpr std::int64_t NSEC_PER_MSEC = 1'000'000;

class MainQueue;
using dispatch_queue_t = MainQueue*;

// The running process's main queue; null outside any process.
dispatch_queue_t dispatch_get_main_queue();
// `when` (DISPATCH_TIME_NOW: the device's current time) plus `delta` nanoseconds.
dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t delta);
// Runs `block` on `queue`'s process once the device clock reaches `when`. Blocks due at the same
// time run in the order they were queued. The block keeps what it captures alive until it runs.
// A null queue is a programming error and stops.
void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block);
// Runs `block` on `queue`'s process at the next turn of the device's run loop.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);

using dispatch_once_t = long;
// Runs `block` the first time this process reaches `predicate`; never again in that process.
void dispatch_once(dispatch_once_t* predicate, dispatch_block_t block);

}  // namespace dispatch
