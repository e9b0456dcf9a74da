// Another program exchanging paths with links again and again (renameat2 RENAME_EXCHANGE) while a
// test runs, to show that a part swapped mid-walk leads nothing outside the device.
#pragma once

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

class PathSwapper {
 public:
  using Pairs = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;

  // Whether this file system exchanges two names at all (some refuse RENAME_EXCHANGE): a test
  // that needs it skips when not. Each pair is exchanged and put back.
  static bool supported(const Pairs& pairs) {
    for (const auto& [a, b] : pairs) {
      if (!exchange(a, b)) return false;
      exchange(a, b);
    }
    return true;
  }

  explicit PathSwapper(Pairs pairs)
      : pairs_(std::move(pairs)), thread_([this] {
          while (!done_)
            for (const auto& [a, b] : pairs_)
              if (exchange(a, b)) ++swaps_;
        }) {}
  ~PathSwapper() { stop(); }
  PathSwapper(const PathSwapper&) = delete;
  PathSwapper& operator=(const PathSwapper&) = delete;

  // Stops swapping; how many exchanges were made.
  long stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    return swaps_;
  }

 private:
  static bool exchange(const std::filesystem::path& a, const std::filesystem::path& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
  }

  Pairs pairs_;
  std::atomic<bool> done_{false};
  std::atomic<long> swaps_{0};
  std::thread thread_;
};

}  // namespace test_support
