/*
 * Stores or removes one key, through CFPreferences for a top-level place and through
 * store::updateDictionary for a nested one, then joins the recorded write failures into the
 * answer.
 */
#include "tools/outside_writer.h"

#include "platform/corefoundation/preferences.h"
#include "store/names.h"
#include "store/write.h"

namespace device_tool {

std::string writeAsOutsideWriter(const StorePlace& place, objc::Object* value) {
  bool saved;
  if (place.dictionary.empty()) {
    corefoundation::CFPreferencesSetAppValue(place.key, value, store::kDomain);
    saved = corefoundation::CFPreferencesAppSynchronize(store::kDomain);
  } else {
    saved = store::updateDictionary(place.dictionary, [&](foundation::NSMutableDictionary& dictionary) {
              if (value)
                dictionary.setObject(value, place.key);
              else
                dictionary.removeObjectForKey(place.key);
            }).synchronized;
  }
  if (saved) return {};
  std::string why;
  for (const auto& failure : corefoundation::takePreferencesWriteFailures())
    why += (why.empty() ? "" : "; ") + failure.file + ": " + failure.reason;
  // A failed save with no recorded failure still needs a text, because an empty answer means
  // success.
  return why.empty() ? "the store could not be written" : why;
}

}  // namespace device_tool
