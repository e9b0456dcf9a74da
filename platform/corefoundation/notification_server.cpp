/*
 * Ties both centres to one log and one clock, and holds the pointer through which the running
 * process finds its server. The centres call record for their posts, and queue resumption and
 * removal go to both.
 */
#include "platform/corefoundation/notification_server.h"

#include "platform/foundation/foundation.h"

namespace corefoundation {

// Returns a reference to the pointer itself, so that a scope can replace it and the destructor can
// clear it.
NotificationServer*& detail::currentNotificationServer() {
  static NotificationServer* current = nullptr;
  return current;
}

NotificationServer::NotificationServer(const dispatch::Scheduler& clock)
    : clock_(clock), darwin_(*this, CentreKind::Darwin), distributed_(*this, CentreKind::Distributed) {
  runtime_.addClasses(foundation::foundationClasses());
}

NotificationServer::~NotificationServer() {
  // Cleared only if it points here, so destroying one server leaves another one current.
  if (detail::currentNotificationServer() == this) detail::currentNotificationServer() = nullptr;
}

void NotificationServer::record(CentreKind centre, const std::string& name, const objc::Object* object,
                                const foundation::NSDictionary* userInfo, bool deliverImmediately,
                                bool byName, const std::string& poster) {
  PostRecord record{centre, name, std::nullopt, nullptr, deliverImmediately, byName, poster, clock_.now()};
  if (object) record.object = foundation::describe(object);
  if (userInfo) {
    // Encoded in the poster's process, rebuilt in the server's: the record owns its own copy.
    if (auto bytes = foundation::encodeBinaryPropertyList(userInfo)) {
      // Entered after the encoding and before the decoding, so the new dictionary is created in
      // runtime_ and not in the poster's runtime. The scope ends before the record is added to the
      // log.
      objc::RuntimeScope scope(&runtime_);
      record.userInfo =
          objc::ref_dynamic_cast<foundation::NSDictionary>(foundation::decodePropertyList(*bytes));
    }
  }
  log_.add(std::move(record));
}

void NotificationServer::queueResumed(dispatch::MainQueue* queue) {
  darwin_.queueResumed(queue);
  distributed_.queueResumed(queue);
}

void NotificationServer::removeQueue(const dispatch::MainQueue* queue) {
  darwin_.removeQueue(queue);
  distributed_.removeQueue(queue);
}

NotificationServer* currentNotificationServer() {
  return detail::currentNotificationServer();
}

}  // namespace corefoundation
