/*
 * Hands out the stored post records and formats them as single lines for transcripts.
 */
#include "platform/corefoundation/notification_log.h"

#include <utility>

namespace corefoundation {

const char* centreName(CentreKind kind) {
  switch (kind) {
    case CentreKind::Darwin:
      return "darwin";
    case CentreKind::Distributed:
      return "distributed";
    case CentreKind::Local:
      return "local";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

std::vector<PostRecord> PostLog::takeNew() {
  // The exchange leaves an empty vector behind, so a second call with no post in between returns
  // nothing.
  return std::exchange(records_, {});
}

void PostLog::clear() {
  records_.clear();
}

std::string describe(const PostRecord& record) {
  std::string line = std::string(centreName(record.centre)) + " " + record.name;
  if (record.byName) line += " (by name)";
  if (record.object) line += " object=\"" + *record.object + "\"";
  if (record.userInfo) line += " userInfo=" + record.userInfo->describe();
  // Local posts are stored with false, so without this exception their lines would all carry the
  // suffix.
  if (record.centre != CentreKind::Local && !record.deliverImmediately) line += " deliverImmediately=NO";
  return line;
}

}  // namespace corefoundation
