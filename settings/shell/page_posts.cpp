/*
 * Turns a PostSpec and the change behind it into one notification. post builds the user info
 * first, then either delivers at once or queues the delivery, so a delayed post carries the values
 * picked when post was called. post does not consult appliesTo; applying the key filter is left to
 * its caller.
 */
#include "settings/shell/page_posts.h"

#include <algorithm>

#include "platform/corefoundation/notification_functions.h"
#include "platform/dispatch/dispatch.h"
#include "platform/runloop/notification_center.h"

namespace velumo {

using foundation::NSDictionary;
using foundation::NSString;

namespace {

Ref<objc::Object> valueOf(const InfoSource& source, const Change& change) {
  switch (source.kind) {
    case InfoSource::Kind::Constant:
      return source.constant.make();
    case InfoSource::Kind::ChangedValue:
      return change.value;
    case InfoSource::Kind::RowProperty:
      return change.row ? change.row->property(source.property) : nullptr;
  }
  return nullptr;
}

Ref<NSDictionary> userInfoOf(const PostSpec& spec, const Change& change) {
  if (spec.userInfo.empty()) return nullptr;
  NSDictionary::Storage entries;
  // An entry name given twice keeps the later non-nil value. If every source is nil the result is
  // an empty dictionary, not null.
  for (const InfoEntry& entry : spec.userInfo)
    if (Ref<objc::Object> value = valueOf(entry.value, change)) entries[entry.name] = value;
  return NSDictionary::make(std::move(entries));
}

void deliver(const PostSpec& spec, NSDictionary* userInfo) {
  Ref<NSString> name = NSString::make(spec.name);
  Ref<NSString> object = spec.object ? NSString::make(spec.object) : nullptr;
  // Both Darwin cases drop the object and user info, since Darwin notifications carry only a name.
  switch (spec.centre) {
    case Centre::Darwin:
      corefoundation::CFNotificationCenterPostNotification(
          corefoundation::CFNotificationCenterGetDarwinNotifyCenter(), name, nullptr, nullptr, true);
      break;
    case Centre::DarwinByName:
      corefoundation::notify_post(spec.name);
      break;
    case Centre::Distributed:
      corefoundation::CFNotificationCenterPostNotification(
          corefoundation::CFNotificationCenterGetDistributedCenter(), name, object, userInfo, true);
      break;
    case Centre::Local:
      foundation::NSNotificationCenter::defaultCenter()->postNotificationName(name, object, userInfo);
      break;
  }
}

}  // namespace

// Compares characters, not pointers, so a key built at run time matches a table literal of the
// same text.
bool PostSpec::appliesTo(std::string_view key) const {
  return onlyForKeys.empty() ||
         std::any_of(onlyForKeys.begin(), onlyForKeys.end(), [&](const char* only) { return key == only; });
}

void post(const PostSpec& spec, const Change& change) {
  Ref<NSDictionary> userInfo = userInfoOf(spec, change);
  if (spec.delay <= 0) {
    deliver(spec, userInfo);
    return;
  }
  // Whole nanoseconds, any fraction cut off: a delay of 0.25 becomes 250,000,000.
  const auto delay = static_cast<std::int64_t>(spec.delay * dispatch::NSEC_PER_SEC);
  // A copy: its names are constant table data that outlive the block.
  dispatch::dispatch_after(dispatch::dispatch_time(dispatch::DISPATCH_TIME_NOW, delay),
                           dispatch::dispatch_get_main_queue(),
                           [spec, userInfo] { deliver(spec, userInfo); });
}

}  // namespace velumo
