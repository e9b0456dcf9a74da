/*
 * Reaches the manager purely through runtime names, so nothing here links against its class.
 */
#include "quickedit/preference_manager.h"

#include "quickedit/messages.h"

namespace velumo_qe {

objc::Ref<objc::Object> sharedPrefManager() {
  return objc::send(objc::objc_getClass("TKVLUPrefManager"), msg::sharedPrefs);
}

bool preferenceValue(objc::Object* manager, const char* getter) {
  const objc::SEL selector = objc::sel_registerName(getter);
  // The check comes first because sending a selector the object does not implement raises an
  // exception.
  return objc::respondsToSelector(manager, selector) && objc::send<objc::BOOL>(manager, selector);
}

}  // namespace velumo_qe
