// While set, fsync in the benchmark program does nothing: "CPU time without the flush".
#pragma once

namespace bench {
extern bool skipFlush;

class SkipFlushScope {
 public:
  SkipFlushScope() { skipFlush = true; }
  ~SkipFlushScope() { skipFlush = false; }
  SkipFlushScope(const SkipFlushScope&) = delete;
  SkipFlushScope& operator=(const SkipFlushScope&) = delete;
};
}  // namespace bench
