// What an area page announces after it stores a change, given as data: each post names its centre,
// its name, its constant object, its user info, the keys it is limited to and its delay. A user-info
// value is a constant, the value just stored, or a property of the row that changed, so a post whose
// user info depends on the change is a table entry too:
//
//   constexpr InfoEntry kItemInfo[] = {{notification::kEnabledKey, changedValue()},
//                                      {notification::kBarItemKey, rowProperty(property::kStatusBarItem)}};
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

// Where a user-info value comes from.
struct InfoSource {
  enum class Kind {
    Constant,      // `constant`
    ChangedValue,  // the value stored by the change, as stored
    RowProperty,   // the changed row's property named `property`
  };
  Kind kind = Kind::Constant;
  PropertyValue constant{};
  const char* property = nullptr;

  constexpr InfoSource() = default;
  constexpr InfoSource(PropertyValue value) : constant(value) {}
  constexpr InfoSource(Kind sourceKind, const char* propertyName)
      : kind(sourceKind), property(propertyName) {}
};
constexpr InfoSource changedValue() {
  return {InfoSource::Kind::ChangedValue, nullptr};
}
constexpr InfoSource rowProperty(const char* name) {
  return {InfoSource::Kind::RowProperty, name};
}

struct InfoEntry {
  const char* name = nullptr;
  InfoSource value{};
};

// The change a post announces: the value stored and the row it was stored from (either may be nil).
struct Change {
  objc::Object* value = nullptr;
  PSSpecifier* row = nullptr;
};

struct PostSpec {
  Centre centre = Centre::Darwin;
  const char* name = nullptr;
  std::span<const InfoEntry> userInfo = {};       // empty: no user info
  const char* object = nullptr;                   // a string object, or none
  std::span<const char* const> onlyForKeys = {};  // empty: after a change of any key
  double delay = 0;                               // seconds, on the main queue; 0: at once

  bool appliesTo(std::string_view key) const;
};

// Posts one notification now, or queues it on the main queue after its delay. Its user info is
// made now, from `change`; an entry whose source is nil is left out.
void post(const PostSpec& spec, const Change& change = {});

// The change notification of most pages.
inline constexpr PostSpec kSettingsChanged{Centre::Darwin, store::notification::kSettings};

}  // namespace velumo
