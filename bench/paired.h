// A workload compared with its peer in many short rounds that alternate between the two, each
// timed on its own. On a shared machine a load that comes and goes then weighs on both alike, where
// benchmarks run a fraction of a second apart can meet different loads: the same binary's ratios
// moved by a fifth from run to run that way. The ratio kept is the median of the rounds' ratios,
// so the rounds an interruption hit fall to the ends of the list.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// The counters a paired benchmark reports: the ratio, and the median time of one operation on each
// side in its rounds (nanoseconds), which the ratio stands beside: times from separate runs need not
// agree with it (another load, another warm cache, a side measured with work the other run lacks).
inline constexpr const char* kRatioCounter = "ratio";
inline constexpr const char* kMeasuredCounter = "measured_ns";
inline constexpr const char* kPeerCounter = "peer_ns";

// Runs `measured` and `peer` (each one round of `operations` operations) in the order measured,
// peer, peer, measured per iteration, so neither always runs first, and reports the median of
// measured/peer and each side's median time per operation.
template <class Measured, class Peer>
void comparePaired(benchmark::State& state, Measured&& measured, Peer&& peer, long operations = 1) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](auto& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::vector<double> ratios, measuredTimes, peerTimes;
  for (auto _ : state) {
    const double first = seconds(measured), peerFirst = seconds(peer), peerSecond = seconds(peer);
    const double measuredBoth = first + seconds(measured), peerBoth = peerFirst + peerSecond;
    ratios.push_back(measuredBoth / peerBoth);
    measuredTimes.push_back(measuredBoth / 2);
    peerTimes.push_back(peerBoth / 2);
  }
  if (ratios.empty()) return;
  const auto median = [](std::vector<double>& figures) {
    std::nth_element(figures.begin(), figures.begin() + static_cast<long>(figures.size() / 2), figures.end());
    return figures[figures.size() / 2];
  };
  state.counters[kRatioCounter] = median(ratios);
  state.counters[kMeasuredCounter] = median(measuredTimes) * 1e9 / static_cast<double>(operations);
  state.counters[kPeerCounter] = median(peerTimes) * 1e9 / static_cast<double>(operations);
}

}  // namespace bench
