// The device's record of the notifications posted on any centre and not yet read, for tests and
// the command-line device. A user info is kept as a copy made in the notification server's own
// runtime, so a record outlives the process that posted it.
#pragma once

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
  // The records not yet taken, oldest first.
  const std::vector<PostRecord>& records() const { return records_; }
  // Hands over the records added since the previous call (all of them the first time). The log
  // keeps nothing it has handed out, so a long run that reads its posts holds only the unread ones.
  std::vector<PostRecord> takeNew();
  // Drops the records not yet taken.
  void clear();

 private:
  std::vector<PostRecord> records_;
};

// One line per record, e.g. `darwin com.example.name` or
// `distributed com.example.name object="string object" userInfo={...}`, for transcripts.
std::string describe(const PostRecord& record);

}  // namespace corefoundation
