/*
 * Sends the notifications that tell other code about a changed setting. One function posts the
 * general settings notification, and postFurther sends the extra post a row may ask for, choosing
 * the channel from the post's kind. Plain and Darwin posts carry just a name, while distributed
 * ones add a dictionary with the switch state, an option or a bar item. Both postDistributed
 * overloads end in the same call and differ in whether the dictionary is already built.
 */
#include "quickedit/pages/further_posts.h"

#include "platform/corefoundation/notification_functions.h"

namespace velumo_qe {

using foundation::NSMutableDictionary;
using foundation::NSNumber;
using foundation::NSString;
using objc::Ref;
namespace names = store::notification;

namespace {

void postDistributed(const char* name, Ref<NSMutableDictionary> userInfo) {
  // The final argument asks for immediate delivery, so suspended observers receive the post as
  // well.
  corefoundation::CFNotificationCenterPostNotification(
      corefoundation::CFNotificationCenterGetDistributedCenter(), NSString::make(name), nullptr, userInfo,
      true);
}

}  // namespace

void postSettingsChanged() {
  corefoundation::notify_post(names::kSettings);
}

void postDistributed(const char* name, foundation::NSDictionary::Storage userInfo) {
  corefoundation::CFNotificationCenterPostNotification(
      corefoundation::CFNotificationCenterGetDistributedCenter(), NSString::make(name), nullptr,
      NSMutableDictionary::make(std::move(userInfo)), true);
}

// Tag and switch position matter only to some kinds. A DistributedBarItem post with tag 3 switched
// on sends 3 under kBarItemKey and true under kEnabledKey, so there the row's tag is data that
// receivers see. DistributedOption sends the option from the post and ignores both. A kind without
// a case would post nothing.
void postFurther(const FurtherPost& post, foundation::NSInteger tag, bool on) {
  switch (post.kind) {
    case FurtherPost::Kind::None:
      return;
    case FurtherPost::Kind::NotifyPost:
      corefoundation::notify_post(post.name);
      return;
    case FurtherPost::Kind::Darwin:
      // The Darwin centre passes on names alone and ignores any object or dictionary, so both are
      // left null.
      corefoundation::CFNotificationCenterPostNotification(
          corefoundation::CFNotificationCenterGetDarwinNotifyCenter(), NSString::make(post.name), nullptr,
          nullptr, true);
      return;
    case FurtherPost::Kind::DistributedEnabled:
      postDistributed(post.name, {{names::kEnabledKey, NSNumber::numberWithBool(on)}});
      return;
    case FurtherPost::Kind::DistributedOption:
      postDistributed(post.name, {{names::kOptionTypeKey, NSString::make(post.option)}});
      return;
    case FurtherPost::Kind::DistributedBarItem:
      postDistributed(post.name, NSMutableDictionary::make(
                                     {{names::kBarItemKey, NSNumber::numberWithInt(static_cast<int>(tag))},
                                      {names::kEnabledKey, NSNumber::numberWithBool(on)}}));
      return;
  }
}

}  // namespace velumo_qe
