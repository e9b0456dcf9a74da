/*
 * Gives a process an Objective-C class whose getters answer the quick-edit switches from the
 * preference store. The framework's setup adds the class to the process's runtime, with a class
 * method for the shared instance and a getter per switch. All the getters run one function, which
 * works back from the selector to the store key and reads the store on each call, so no setting is
 * kept here.
 */
#include "home_screen_component/preference_manager.h"

#include <string_view>
#include <vector>

#include "platform/device/process.h"
#include "platform/foundation/foundation.h"
#include "platform/objc/registration.h"
#include "platform/objc/send.h"
#include "platform/outside/messages.h"
#include "store/keys.h"
#include "store/read.h"

namespace home_screen_component {

namespace {

using objc::BOOL;
using objc::id;
using objc::Object;
using objc::Ref;
using objc::SEL;

class TKVLUPrefManager : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "TKVLUPrefManager";
};

// Held in the current runtime's local storage, not in a static, so the instance belongs to that
// runtime.
struct SharedManager {
  Ref<TKVLUPrefManager> manager;
};

// Creates the manager on the first call and returns the same one afterwards; a runtime must be
// current.
Ref<objc::Object> sharedPrefs() {
  SharedManager& shared = objc::Runtime::current()->local<SharedManager>();
  if (!shared.manager) shared.manager = objc::alloc<TKVLUPrefManager>();
  return shared.manager;
}

// Every getter shares this implementation; the selector says which key is asked.
BOOL answer(id, SEL cmd) {
  // Registering a name again yields the same selector, so comparing with == is enough.
  for (const store::StoreKey& setting : store::key::kQuickEditSwitches)
    if (objc::sel_registerName(store::key::managerGetterOf(setting)) == cmd) {
      const Ref<foundation::NSDictionary> area = store::readDictionary(setting.dictionary);
      // A value without a boolean reading (an array, a dictionary, NaN) answers NO.
      return store::readBoolean(area->objectForKey(std::string_view(setting.key))).value_or(false);
    }
  // Reached only when the selector matches no switch.
  return objc::NO;
}

objc::ClassDefinition preferenceManagerDefinition() {
  std::vector<objc::MethodEntry> methods{objc::classMethod<&sharedPrefs>(outside::msg::sharedPrefs)};
  // Uses the same list and name function as answer(); if the two differed, a getter would fall
  // through to NO.
  for (const store::StoreKey& setting : store::key::kQuickEditSwitches)
    methods.push_back(objc::method<&answer>(objc::sel_registerName(store::key::managerGetterOf(setting))));
  return {TKVLUPrefManager::kClassName,
          "NSObject",
          &objc::makeInstance<TKVLUPrefManager>,
          std::move(methods),
          {}};
}

void setUpHomeScreenComponent(device::Process& process) {
  process.runtime().addClasses({preferenceManagerDefinition()});
}

}  // namespace

// Only hands over the setup function; the class is added when that function runs on a process.
device::Framework homeScreenComponent() {
  return {"HomeScreenComponent", &setUpHomeScreenComponent};
}

}  // namespace home_screen_component
