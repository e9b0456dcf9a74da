// The device's record of every notification posted on any centre, for tests and the
// command-line device. A user info is kept as a copy made in the notification server's own
// runtime, so a record outlives the process that posted it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/foundation/dictionary.h"

namespace corefoundation {

enum class CentreKind { Darwin, Distributed, Local };
// "darwin", "distributed" or "local".
const char* centreName(CentreKind kind);

struct PostRecord {
  CentreKind centre;
  std::string name;
  std::optional<std::string> object;             // the object's description; nothing for nil
  objc::Ref<foundation::NSDictionary> userInfo;  // null when none was sent
  bool deliverImmediately = false;               // as posted (local posts: false)
  bool byName = false;                           // posted with notify_post
  std::string poster;                            // bundle identifier of the posting process, or ""
  dispatch::dispatch_time_t time = 0;            // device clock at the post
};

class PostLog {
 public:
  void add(PostRecord record) { records_.push_back(std::move(record)); }
  const std::vector<PostRecord>& records() const { return records_; }
  // The records added since the previous call (all of them the first time).
  std::vector<PostRecord> takeNew();
  void clear();

 private:
  std::vector<PostRecord> records_;
  std::size_t read_ = 0;
};

// One line per record, e.g. `darwin com.example.name` or
// `distributed com.example.name object="string object" userInfo={...}`, for transcripts.
std::string describe(const PostRecord& record);

}  // namespace corefoundation
