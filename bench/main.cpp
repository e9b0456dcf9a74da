// Runs the benchmarks, then prints each performance target beside its peer: a ratio of CPU times
// measured in this run (absolute times on a shared machine are noise), or an absolute limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Target {
  const char* path;
  const char* benchmark;
  std::vector<const char*> peers;  // shown beside it, as the sum of their times
  double limit;                    // a ratio to the peers, or an absolute CPU time in microseconds
  bool absolute = false;
};

const Target kTargets[] = {
    {"cached send / GNU runtime send", "BM_CachedSend", {"BM_GnuObjcSend"}, 0.5},
    {"cached send / C++ virtual call", "BM_CachedSend", {"BM_VirtualCall"}, 2.0},
    {"hooked send / unhooked send", "BM_HookedSend", {"BM_CachedSend"}, 1.2},
    {"whole-file read / libplist parse", "BM_StoreWholeFileRead", {"BM_LibplistParse"}, 1.5},
    {"flag reload / libplist parse", "BM_HookLibraryReload", {"BM_LibplistParse"}, 1.5},
    {"write protocol CPU without flush",
     "BM_StoreWriteProtocolNoFlush",
     {"BM_LibplistParse", "BM_LibplistSerialise"},
     300,
     true},
};

// Keeps each benchmark's CPU time per iteration, one figure per repetition; the console shows
// the runs as usual (only the statistics, when there are repetitions).
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      times_[run.benchmark_name()].push_back(run.cpu_accumulated_time * 1e9 /
                                             static_cast<double>(run.iterations));
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  // The median nanoseconds per iteration over the repetitions, or a negative value when the
  // benchmark did not run.
  double nanoseconds(const std::string& name) const {
    auto it = times_.find(name);
    if (it == times_.end()) return -1;
    std::vector<double> times = it->second;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

std::string timeText(double nanoseconds) {
  char text[32];
  if (nanoseconds < 1000)
    std::snprintf(text, sizeof text, "%.3g ns", nanoseconds);
  else
    std::snprintf(text, sizeof text, "%.4g us", nanoseconds / 1000);
  return text;
}

void printTargets(const RecordingReporter& recorded) {
  std::printf("\nTargets (median CPU times of this run)\n%-34s %10s %10s  %-7s %s\n", "target", "measured",
              "limit", "", "peer");
  for (const Target& target : kTargets) {
    const double measured = recorded.nanoseconds(target.benchmark);
    if (measured < 0) continue;  // filtered out
    double peer = 0;
    std::string peerNames;
    bool peersRan = true;
    for (const char* name : target.peers) {
      const double time = recorded.nanoseconds(name);
      peersRan = peersRan && time > 0;
      peer += time;
      peerNames += std::string(peerNames.empty() ? "" : " + ") + name;
    }
    const std::string peerText =
        peersRan ? peerNames + " " + timeText(peer)
                 : peerNames + " did not run" +
                       (peerNames == "BM_GnuObjcSend" ? " (install gobjc and rebuild)" : "");
    char measuredText[32], limitText[32];
    bool met;
    if (target.absolute) {
      std::snprintf(measuredText, sizeof measuredText, "%.0f us", measured / 1000);
      std::snprintf(limitText, sizeof limitText, "%.0f us", target.limit);
      met = measured / 1000 <= target.limit;
    } else if (peersRan) {
      std::snprintf(measuredText, sizeof measuredText, "%.2fx", measured / peer);
      std::snprintf(limitText, sizeof limitText, "%.2fx", target.limit);
      met = measured / peer <= target.limit;
    } else {
      std::printf("%-34s %10s %10s  %-7s %s\n", target.path, "-", "-", "", peerText.c_str());
      continue;
    }
    std::printf("%-34s %10s %10s  %-7s %s\n", target.path, measuredText, limitText, met ? "met" : "MISSED",
                peerText.c_str());
  }
}

// Unless the command line says otherwise, each benchmark runs in several repetitions, interleaved
// in random order with the others, so a load that comes and goes on a shared machine weighs on a
// benchmark and on its peer alike; the targets use the medians.
std::vector<char*> withDefaults(int argc, char** argv) {
  static char repetitions[] = "--benchmark_repetitions=7";
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  static char minTime[] = "--benchmark_min_time=0.2";
  std::vector<char*> args(argv, argv + argc);
  bool chosen = false;
  for (int i = 1; i < argc; ++i)
    chosen = chosen || std::string_view(argv[i]).starts_with("--benchmark_repetitions") ||
             std::string_view(argv[i]).starts_with("--benchmark_min_time");
  if (!chosen) args.insert(args.begin() + 1, {repetitions, interleaving, minTime});
  args.push_back(nullptr);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args = withDefaults(argc, argv);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printTargets(reporter);
  return 0;
}
