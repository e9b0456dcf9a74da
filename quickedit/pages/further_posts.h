// What a Quick Edit switch posts after the general change notification, as data. The distributed
// posts carry a new one-entry user-info dictionary made at the time of the post.
#pragma once

#include "platform/foundation/foundation.h"
#include "store/names.h"

namespace velumo_qe {

struct FurtherPost {
  enum class Kind {
    None,
    NotifyPost,          // notify_post(name)
    Darwin,              // the Darwin centre, no object, no user info, delivered immediately
    DistributedEnabled,  // distributed, {"enabled": the switch's state}
    DistributedOption,   // distributed, {"optionType": option}
    DistributedBarItem,  // distributed ".statusbaritems", {"barItem": tag, "enabled": state}
  };
  Kind kind = Kind::None;
  const char* name = nullptr;
  const char* option = nullptr;
};

constexpr FurtherPost notifyPost(const char* name) {
  return {FurtherPost::Kind::NotifyPost, name};
}
constexpr FurtherPost darwinPost(const char* name) {
  return {FurtherPost::Kind::Darwin, name};
}
constexpr FurtherPost distributedEnabled(const char* name) {
  return {FurtherPost::Kind::DistributedEnabled, name};
}
constexpr FurtherPost distributedOption(const char* name, const char* option) {
  return {FurtherPost::Kind::DistributedOption, name, option};
}
constexpr FurtherPost barItemPost() {
  return {FurtherPost::Kind::DistributedBarItem, store::notification::kStatusBarItems};
}

// Posts the general change notification with notify_post.
void postSettingsChanged();
// Posts `name` on the distributed centre, no object, with a new dictionary of `userInfo`, delivered
// immediately.
void postDistributed(const char* name, foundation::NSDictionary::Storage userInfo);
// Posts `post` for a switch carrying `tag` that is now `on`; nothing for Kind::None.
void postFurther(const FurtherPost& post, foundation::NSInteger tag, bool on);

}  // namespace velumo_qe
