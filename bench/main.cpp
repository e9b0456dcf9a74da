// Runs the benchmarks, then prints each performance target beside its peer: a ratio measured in
// this run by comparing the two round by round (absolute times on a shared machine are noise), or
// an absolute limit; and, without a limit, figures worth seeing beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/paired.h"

namespace {

struct Target {
  const char* path;
  const char* benchmark;           // the time shown for the target
  std::vector<const char*> peers;  // the times shown beside it, summed
  // A ratio, or an absolute CPU time in microseconds when not paired; none for a figure shown only.
  std::optional<double> limit;
  const char* paired = nullptr;  // a ratio's measurement: the benchmark comparing the two round by round
};

const Target kTargets[] = {
    {"cached send / GNU runtime send",
     "BM_CachedSend",
     {"BM_GnuObjcSend"},
     0.5,
     "BM_CachedSend_vs_GnuObjcSend"},
    {"cached send / C++ virtual call",
     "BM_CachedSend",
     {"BM_VirtualCall"},
     2.0,
     "BM_CachedSend_vs_VirtualCall"},
    // The hooked send is held to the same work without the runtime (a virtual call whose method
    // calls the original through a pointer, as the hook does), so the hook's own call is in both.
    // Beside the unhooked send it is a figure only: that ratio measures the hook's call itself.
    {"hooked send / trampoline call",
     "BM_HookedSend",
     {"BM_TrampolineCall"},
     1.2,
     "BM_HookedSend_vs_TrampolineCall"},
    {"hooked send / unhooked send",
     "BM_HookedSend",
     {"BM_CachedSend"},
     std::nullopt,
     "BM_HookedSend_vs_CachedSend"},
    {"whole-file read / libplist parse",
     "BM_StoreWholeFileRead",
     {"BM_LibplistParse"},
     1.5,
     "BM_StoreWholeFileRead_vs_LibplistParse"},
    {"flag reload / libplist parse",
     "BM_HookLibraryReload",
     {"BM_LibplistParse"},
     1.5,
     "BM_HookLibraryReload_vs_LibplistParse"},
    {"write protocol CPU without flush",
     "BM_StoreWriteProtocolNoFlush",
     {"BM_LibplistParse", "BM_LibplistSerialise"},
     300},
};

// The median of a list of figures.
double median(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  const std::size_t middle = figures.size() / 2;
  return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

// Keeps each benchmark's CPU time per iteration and its paired ratio, if it reports one, a figure
// per repetition; the console shows the runs as usual (only the statistics, when there are
// repetitions).
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
      if (run.error_occurred) errors_.emplace(run.benchmark_name(), run.error_message);
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      times_[run.benchmark_name()].push_back(run.cpu_accumulated_time * 1e9 /
                                             static_cast<double>(run.iterations));
      for (const char* counter : {bench::kRatioCounter, bench::kMeasuredCounter, bench::kPeerCounter})
        if (auto found = run.counters.find(counter); found != run.counters.end())
          counters_[counter][run.benchmark_name()].push_back(found->second.value);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  // The median nanoseconds per iteration, or of a paired benchmark's counter (bench/paired.h), over
  // the repetitions; a negative value when the benchmark did not run.
  double nanoseconds(const std::string& name) const { return medianOf(times_, name); }
  double counter(const std::string& name, const char* counter) const {
    auto it = counters_.find(counter);
    return it == counters_.end() ? -1 : medianOf(it->second, name);
  }
  // Why the benchmark stopped with an error, if it did.
  const std::string* error(const std::string& name) const {
    auto it = errors_.find(name);
    return it == errors_.end() ? nullptr : &it->second;
  }

 private:
  using Figures = std::map<std::string, std::vector<double>>;
  static double medianOf(const Figures& figures, const std::string& name) {
    auto it = figures.find(name);
    return it == figures.end() ? -1 : median(it->second);
  }

  Figures times_;
  std::map<std::string, Figures> counters_;
  std::map<std::string, std::string> errors_;
};

std::string timeText(double nanoseconds) {
  char text[32];
  if (nanoseconds < 1000)
    std::snprintf(text, sizeof text, "%.3g ns", nanoseconds);
  else
    std::snprintf(text, sizeof text, "%.4g us", nanoseconds / 1000);
  return text;
}

// The benchmarks' names, joined by " + ", and their time, as shown beside a target.
std::string timesText(const std::vector<const char*>& names, double nanoseconds) {
  std::string text;
  for (const char* name : names) text += std::string(text.empty() ? "" : " + ") + name;
  return text + " " + timeText(nanoseconds);
}

// A benchmark that did not run, named so.
std::string notRunText(std::string_view name) {
  return std::string(name) + " did not run" +
         (name.find("GnuObjcSend") != std::string_view::npos ? " (install gobjc and rebuild)" : "");
}

// The times shown beside a target. A ratio's are those of its own rounds, so they agree with it; an
// absolute limit's are the medians of the benchmarks' separate runs, its peers' summed.
std::string besideText(const RecordingReporter& recorded, const Target& target) {
  if (target.paired) {
    const double measured = recorded.counter(target.paired, bench::kMeasuredCounter);
    const double peer = recorded.counter(target.paired, bench::kPeerCounter);
    if (measured < 0 || peer < 0) return notRunText(target.paired);
    return timesText({target.benchmark}, measured) + " beside " + timesText(target.peers, peer);
  }
  double peers = 0;
  for (const char* name : target.peers) {
    const double time = recorded.nanoseconds(name);
    if (time < 0) return notRunText(name);
    peers += time;
  }
  return timesText({target.benchmark}, recorded.nanoseconds(target.benchmark)) + " beside " +
         timesText(target.peers, peers);
}

// The first error among the benchmarks a target is measured by, if any.
const std::string* targetError(const RecordingReporter& recorded, const Target& target, std::string& name) {
  std::vector<const char*> names = target.peers;
  names.insert(names.begin(), target.benchmark);
  if (target.paired) names.push_back(target.paired);
  for (const char* candidate : names)
    if (const std::string* error = recorded.error(candidate)) {
      name = candidate;
      return error;
    }
  return nullptr;
}

// Each target's figure against its limit. A ratio is compared as printed, to two decimals: the
// paired rounds resolve it to about a thousandth, and whole cycle counts (five against ten, six
// against five) can sit on a limit exactly. A target whose benchmarks stopped with an error is shown
// as failed, with the error, never left out as if filtered; false then.
bool printTargets(const RecordingReporter& recorded) {
  std::printf("\nTargets (paired ratios and median CPU times of this run)\n%-34s %10s %10s  %-7s %s\n",
              "target", "measured", "limit", "", "beside");
  bool allRan = true;
  for (const Target& target : kTargets) {
    std::string failedName;
    if (const std::string* error = targetError(recorded, target, failedName)) {
      std::printf("%-34s %10s %10s  %-7s %s: %s\n", target.path, "-", "-", "FAILED", failedName.c_str(),
                  error->c_str());
      allRan = false;
      continue;
    }
    const bool ran = recorded.nanoseconds(target.benchmark) >= 0 ||
                     (target.paired && recorded.counter(target.paired, bench::kRatioCounter) >= 0);
    if (!ran) continue;  // filtered out
    const std::string shown = besideText(recorded, target);
    const double measured = target.paired ? recorded.counter(target.paired, bench::kRatioCounter)
                                          : recorded.nanoseconds(target.benchmark) / 1000;
    if (measured < 0) {
      std::printf("%-34s %10s %10s  %-7s %s\n", target.path, "-", "-", "", shown.c_str());
      continue;
    }
    char measuredText[32], limitText[32] = "-";
    const char* format = target.paired ? "%.2fx" : "%.0f us";
    std::snprintf(measuredText, sizeof measuredText, format, measured);
    const char* verdict = "figure";
    if (target.limit) {
      const double limit = *target.limit;
      std::snprintf(limitText, sizeof limitText, format, limit);
      const bool met = target.paired ? std::round(measured * 100) / 100 <= limit : measured <= limit;
      verdict = met ? "met" : "MISSED";
    }
    std::printf("%-34s %10s %10s  %-7s %s\n", target.path, measuredText, limitText, verdict, shown.c_str());
  }
  std::printf(
      "\nBeside a ratio stand the median times of one operation in its own alternating rounds, so they\n"
      "agree with it (a read's rounds include the store change, on both sides); beside the write, the\n"
      "medians of separate runs.\n");
  return allRan;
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
  return printTargets(reporter) ? 0 : 1;
}
