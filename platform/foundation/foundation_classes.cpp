// The runtime-visible methods of the root and value classes: what code written against the
// platform sends by selector, performs by name or may hook.
#include "platform/foundation/bundle.h"
#include "platform/foundation/foundation.h"

namespace foundation {

namespace {

using objc::classMethod;
using objc::method;

// NSObject
Ref<Object> objectInit(id self, SEL) {
  return Ref<Object>(self);
}
bool objectIsEqual(id self, SEL, id other) {
  return static_cast<NSObject*>(self)->isEqual(other);
}
NSUInteger objectHash(id self, SEL) {
  return static_cast<NSObject*>(self)->hash();
}
Ref<Object> objectDescription(id self, SEL) {
  return NSString::make(static_cast<NSObject*>(self)->describe());
}
bool objectRespondsTo(id self, SEL, SEL selector) {
  return objc::respondsToSelector(self, selector);
}
bool objectIsKindOf(id self, SEL, id cls) {
  return objc::object_isKindOfClass(self, static_cast<Class*>(cls));
}
Ref<Object> objectPerform(id self, SEL, SEL selector) {
  return objc::sendAction(self, selector);
}
Ref<Object> objectPerformWith(id self, SEL, SEL selector, id argument) {
  return objc::sendAction(self, selector, argument);
}
Ref<Object> objectValueForKey(id self, SEL, id key) {
  return static_cast<NSObject*>(self)->valueForKey(static_cast<NSString*>(key));
}
Ref<Object> objectClass(id self, SEL) {
  return Ref<Object>(self->isa());
}
Ref<Object> classAlloc(id cls, SEL) {
  return static_cast<Class*>(cls)->createInstance();
}
Ref<Object> classNew(id cls, SEL) {
  return objc::send<Ref<Object>>(static_cast<Class*>(cls)->createInstance(), "init"_sel);
}
Ref<Object> classSelf(id cls, SEL) {
  return Ref<Object>(cls);
}

// Values
template <class T>
Ref<Object> valueCopy(id self, SEL) {
  return static_cast<T*>(self)->copy();
}
template <class T>
Ref<Object> valueMutableCopy(id self, SEL) {
  return static_cast<T*>(self)->mutableCopy();
}
// An immutable value's copy is itself.
Ref<Object> immutableCopy(id self, SEL) {
  return Ref<Object>(self);
}
Ref<Object> numberStringValue(id self, SEL) {
  return NSString::make(static_cast<NSNumber*>(self)->describe());
}

// NSBundle
Ref<Object> bundleClassWithPath(id, SEL, id path) {
  return NSBundle::bundleWithPath(static_cast<NSString*>(path));
}
Ref<Object> bundleClassMain(id, SEL) {
  return NSBundle::mainBundle();
}
Ref<Object> bundlePrincipalClass(id self, SEL) {
  return Ref<Object>(static_cast<NSBundle*>(self)->principalClass());
}
Ref<Object> bundleInfo(id self, SEL) {
  return Ref<Object>(static_cast<NSBundle*>(self)->infoDictionary());
}

}  // namespace

std::vector<objc::ClassDefinition> foundationClasses() {
  return {
      {"NSObject",
       nullptr,
       &objc::makeInstance<NSObject>,
       {
           method<&objectInit>("init"),
           method<&objectIsEqual>("isEqual:"),
           method<&objectHash>("hash"),
           method<&objectDescription>("description"),
           method<&objectRespondsTo>("respondsToSelector:"),
           method<&objectIsKindOf>("isKindOfClass:"),
           method<&objectPerform>("performSelector:"),
           method<&objectPerformWith>("performSelector:withObject:"),
           method<&objectValueForKey>("valueForKey:"),
           method<&objectClass>("class"),
           classMethod<&classAlloc>("alloc"),
           classMethod<&classNew>("new"),
           classMethod<&classSelf>("class"),
       },
       {}},
      {"NSString",
       "NSObject",
       &objc::makeInstance<NSString>,
       {
           method<&NSString::length>("length"),
           method<&NSString::isEqualToString>("isEqualToString:"),
           method<&NSString::hasPrefix>("hasPrefix:"),
           method<&NSString::containsString>("containsString:"),
           method<&NSString::substringFromIndex>("substringFromIndex:"),
           method<&NSString::boolValue>("boolValue"),
           method<&NSString::intValue>("intValue"),
           method<&NSString::integerValue>("integerValue"),
           method<&NSString::floatValue>("floatValue"),
           method<&NSString::doubleValue>("doubleValue"),
           method<&immutableCopy>("copy"),
       },
       {}},
      {"NSNumber",
       "NSObject",
       &objc::makeInstance<NSNumber>,
       {
           method<&NSNumber::boolValue>("boolValue"),
           method<&NSNumber::intValue>("intValue"),
           method<&NSNumber::integerValue>("integerValue"),
           method<&NSNumber::floatValue>("floatValue"),
           method<&NSNumber::doubleValue>("doubleValue"),
           method<&numberStringValue>("stringValue"),
           method<&immutableCopy>("copy"),
           classMethod<&NSNumber::numberWithBool>("numberWithBool:"),
           classMethod<&NSNumber::numberWithInt>("numberWithInt:"),
           classMethod<&NSNumber::numberWithInteger>("numberWithInteger:"),
           classMethod<&NSNumber::numberWithFloat>("numberWithFloat:"),
           classMethod<&NSNumber::numberWithDouble>("numberWithDouble:"),
       },
       {}},
      {"NSArray",
       "NSObject",
       &objc::makeInstance<NSArray>,
       {
           method<&NSArray::count>("count"),
           method<&NSArray::objectAtIndex>("objectAtIndex:"),
           method<&NSArray::firstObject>("firstObject"),
           method<&NSArray::indexOfObject>("indexOfObject:"),
           method<&NSArray::containsObject>("containsObject:"),
           method<&valueCopy<NSArray>>("copy"),
           method<&valueMutableCopy<NSArray>>("mutableCopy"),
       },
       {}},
      {"NSMutableArray",
       "NSArray",
       &objc::makeInstance<NSMutableArray>,
       {
           method<&NSMutableArray::addObject>("addObject:"),
           method<&NSMutableArray::insertObject>("insertObject:atIndex:"),
           method<&NSMutableArray::addObjectsFromArray>("addObjectsFromArray:"),
           method<&NSMutableArray::removeObjectAtIndex>("removeObjectAtIndex:"),
       },
       {}},
      {"NSDictionary",
       "NSObject",
       &objc::makeInstance<NSDictionary>,
       {
           method<&NSDictionary::count>("count"),
           method<static_cast<Object* (NSDictionary::*)(const NSString*) const>(&NSDictionary::objectForKey)>(
               "objectForKey:"),
           method<&valueCopy<NSDictionary>>("copy"),
           method<&valueMutableCopy<NSDictionary>>("mutableCopy"),
       },
       {}},
      {"NSMutableDictionary",
       "NSDictionary",
       &objc::makeInstance<NSMutableDictionary>,
       {
           method<static_cast<void (NSMutableDictionary::*)(Object*, const NSString*)>(
               &NSMutableDictionary::setObject)>("setObject:forKey:"),
       },
       {}},
      // Values of kinds the system never writes: kept, and copied as themselves (they are immutable).
      {"NSData", "NSObject", &objc::makeInstance<NSData>, {method<&immutableCopy>("copy")}, {}},
      {"NSDate", "NSObject", &objc::makeInstance<NSDate>, {method<&immutableCopy>("copy")}, {}},
      {"__NSCFKeyedArchiverUID", "NSObject", &objc::makeInstance<CFKeyedArchiverUID>, {}, {}},
      {"NSBundle",
       "NSObject",
       &objc::makeInstance<NSBundle>,
       {
           classMethod<&bundleClassWithPath>("bundleWithPath:"),
           classMethod<&bundleClassMain>("mainBundle"),
           method<&NSBundle::bundlePath>("bundlePath"),
           method<&NSBundle::bundleIdentifier>("bundleIdentifier"),
           method<&bundleInfo>("infoDictionary"),
           method<&bundlePrincipalClass>("principalClass"),
           method<&NSBundle::pathForResource>("pathForResource:ofType:"),
           method<&NSBundle::localizedStringForKey>("localizedStringForKey:value:table:"),
       },
       {}},
  };
}

}  // namespace foundation
