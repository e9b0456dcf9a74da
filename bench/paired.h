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

// The counter a paired benchmark reports its ratio in.
inline constexpr const char* kRatioCounter = "ratio";

// Runs `measured` and `peer` (each one round of work) in the order measured, peer, peer, measured
// per iteration, so neither always runs first, and reports the median of measured/peer.
template <class Measured, class Peer>
void comparePaired(benchmark::State& state, Measured&& measured, Peer&& peer) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](auto& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::vector<double> ratios;
  for (auto _ : state) {
    const double first = seconds(measured), peerFirst = seconds(peer), peerSecond = seconds(peer);
    ratios.push_back((first + seconds(measured)) / (peerFirst + peerSecond));
  }
  if (ratios.empty()) return;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
  state.counters[kRatioCounter] = ratios[ratios.size() / 2];
}

}  // namespace bench
