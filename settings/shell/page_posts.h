// What an area page announces after it stores a change, given as data: each post names its centre,
// its name, its constant object and user info, the keys it is limited to and its delay.
#pragma once

#include <span>
#include <string_view>

#include "settings/shell/page_rows.h"
#include "store/names.h"

namespace velumo {

enum class Centre {
  Darwin,        // CFNotificationCenterPostNotification on the Darwin centre, delivered immediately
  DarwinByName,  // notify_post
  Distributed,   // the distributed centre, delivered immediately
  Local,         // the Settings process's default NSNotificationCenter
};

struct PostSpec {
  Centre centre = Centre::Darwin;
  const char* name = nullptr;
  std::span<const NamedValue> userInfo = {};      // empty: no user info
  const char* object = nullptr;                   // a string object, or none
  std::span<const char* const> onlyForKeys = {};  // empty: after a change of any key
  double delay = 0;                               // seconds, on the main queue; 0: at once

  bool appliesTo(std::string_view key) const;
};

// Posts one notification now, or queues it on the main queue after its delay.
void post(const PostSpec& spec);

// The change notification of most pages.
inline constexpr PostSpec kSettingsChanged{Centre::Darwin, store::notification::kSettings};

}  // namespace velumo
