// Runs the benchmarks, then prints each performance target beside its peer: a ratio of CPU times
// measured in this run (absolute times on a shared machine are noise), or an absolute limit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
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

// Keeps each benchmark's mean CPU time per iteration while the console shows the runs as usual.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      Totals& totals = totals_[run.benchmark_name()];
      totals.seconds += run.cpu_accumulated_time;
      totals.iterations += static_cast<double>(run.iterations);
    }
  }

  // Nanoseconds per iteration, or a negative value when the benchmark did not run.
  double nanoseconds(const std::string& name) const {
    auto it = totals_.find(name);
    return it == totals_.end() ? -1 : it->second.seconds * 1e9 / it->second.iterations;
  }

 private:
  struct Totals {
    double seconds = 0;
    double iterations = 0;
  };
  std::map<std::string, Totals> totals_;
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
  std::printf("\n%-34s %10s %10s  %-7s %s\n", "target", "measured", "limit", "", "peer");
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printTargets(reporter);
  return 0;
}
