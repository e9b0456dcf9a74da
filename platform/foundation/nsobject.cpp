#include "platform/foundation/nsobject.h"

#include <cstdio>

#include "platform/foundation/string.h"

namespace foundation {

std::string NSObject::describe() const {
  char text[64];
  std::snprintf(text, sizeof text, "<%s: %p>", isa() ? isa()->name().c_str() : "?",
                static_cast<const void*>(this));
  return text;
}

Ref<Object> NSObject::valueForKey(const NSString* key) {
  const std::string name = key ? key->utf8() : "";
  objc::Ivar ivar = isa()->ivarNamed("_" + name);
  if (!ivar) ivar = isa()->ivarNamed(name);
  if (!ivar)
    objc::runtimeFailure(
        "[<" + isa()->name() +
        "> valueForUndefinedKey:]: this class is not key value coding-compliant for the key " + name);
  return objc::object_getIvar(this, ivar);
}

bool isEqual(const Object* a, const Object* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return objc::send<bool>(const_cast<Object*>(a), msg::isEqual, const_cast<Object*>(b));
}

std::string describe(const Object* object) {
  if (!object) return "(null)";
  if (auto* o = dynamic_cast<const NSObject*>(object)) return o->describe();
  return "<" + object->isa()->name() + ">";
}

std::optional<bool> storedBool(Object* value) {
  if (!objc::respondsToSelector(value, msg::boolValue)) return std::nullopt;
  return boolValue(value);
}
std::optional<float> storedFloat(Object* value) {
  if (!objc::respondsToSelector(value, msg::floatValue)) return std::nullopt;
  return floatValue(value);
}

bool boolValue(Object* value) {
  return objc::send<bool>(value, msg::boolValue);
}
int intValue(Object* value) {
  return objc::send<int>(value, msg::intValue);
}
NSInteger integerValue(Object* value) {
  return objc::send<NSInteger>(value, msg::integerValue);
}
float floatValue(Object* value) {
  return objc::send<float>(value, msg::floatValue);
}
double doubleValue(Object* value) {
  return objc::send<double>(value, msg::doubleValue);
}

}  // namespace foundation
