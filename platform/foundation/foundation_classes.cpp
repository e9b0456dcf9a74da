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
  // A class with no init of its own gets this one, which hands the receiver back unchanged.
  // Callers must keep the result of init, not the object they sent it to, since a class may
  // register an init that answers another object; classNew does so.
  return Ref<Object>(self);
}
// The cast is unchecked, here and in the other NSObject functions that make it: the receiver's C++
// type must derive from NSObject, so a class registered under "NSObject" has to be backed by such
// a type.
bool objectIsEqual(id self, SEL, id other) {
  return static_cast<NSObject*>(self)->isEqual(other);
}
// Equality and hash come from two separate members of NSObject. Objects that compare equal must
// hash alike, so a change to one calls for a look at the other.
NSUInteger objectHash(id self, SEL) {
  return static_cast<NSObject*>(self)->hash();
}
Ref<Object> objectDescription(id self, SEL) {
  return NSString::make(static_cast<NSObject*>(self)->describe());
}
// Two selectors arrive: the unnamed one is the message being handled, the named one is its
// argument. Asking an object whether it responds to `count` passes respondsToSelector: first and
// `count` second; only the second is looked up.
bool objectRespondsTo(id self, SEL, SEL selector) {
  return objc::respondsToSelector(self, selector);
}
// The class to test against travels as a plain object and is cast back unchecked, so the argument
// must be a class object, such as the `class` message answers.
bool objectIsKindOf(id self, SEL, id cls) {
  return objc::object_isKindOfClass(self, static_cast<Class*>(cls));
}
// The selector is sent to the receiver as a message of its own, so the method found for it at that
// moment runs, and its result becomes the result of performSelector:.
Ref<Object> objectPerform(id self, SEL, SEL selector) {
  return objc::sendAction(self, selector);
}
Ref<Object> objectPerformWith(id self, SEL, SEL selector, id argument) {
  return objc::sendAction(self, selector, argument);
}
// The message declares its key as a plain object, so the compiler accepts any object here; the
// cast relies on the sender passing an NSString.
Ref<Object> objectValueForKey(id self, SEL, id key) {
  return static_cast<NSObject*>(self)->valueForKey(static_cast<NSString*>(key));
}
// The instance side of `class`: a class is itself an object, so the receiver's isa can be answered
// as one. The class side is classSelf, which must not use isa, because a class has to answer
// itself: NSString sent `class` gives NSString.
Ref<Object> objectClass(id self, SEL) {
  return Ref<Object>(self->isa());
}
// The instance is made by the class that received the message, not by NSObject, where the method
// is registered; alloc sent to NSMutableArray therefore makes an NSMutableArray.
Ref<Object> classAlloc(id cls, SEL) {
  return static_cast<Class*>(cls)->createInstance();
}
// init goes through the runtime instead of a direct call to objectInit, so a subclass's init, or
// one put in its place by a hook, takes part. The instance comes straight from createInstance, so
// a replaced alloc is not consulted.
Ref<Object> classNew(id cls, SEL) {
  return objc::send<Ref<Object>>(static_cast<Class*>(cls)->createInstance(), msg::init);
}
Ref<Object> classSelf(id cls, SEL) {
  return Ref<Object>(cls);
}

// Values
template <class T>
Ref<Object> valueCopy(id self, SEL) {
  // T is the class the entry is registered for, not the receiver's exact class: NSMutableArray
  // registers no copy, so its instances arrive through NSArray's entry and are cast to NSArray.
  return static_cast<T*>(self)->copy();
}
// Registered for NSArray and NSDictionary, whose mutable subclasses inherit the entry in the same
// way as valueCopy's.
template <class T>
Ref<Object> valueMutableCopy(id self, SEL) {
  return static_cast<T*>(self)->mutableCopy();
}
// An immutable value's copy is itself.
Ref<Object> immutableCopy(id self, SEL) {
  // Sharing one object between the holder of the original and the holder of the copy works only
  // while neither can change it. A mutable subclass of a class registered with this function would
  // need a copy method of its own.
  return Ref<Object>(self);
}
// The text comes from describe(), so a change to how a number describes itself also changes what
// stringValue answers.
Ref<Object> numberStringValue(id self, SEL) {
  return NSString::make(static_cast<NSNumber*>(self)->describe());
}

// NSBundle
Ref<Object> bundleClassWithPath(id, SEL, id path) {
  // The receiving class is ignored, so a subclass of NSBundle sent this message gets whatever
  // NSBundle itself makes. The path must be an NSString, as the cast does not check it.
  return NSBundle::bundleWithPath(static_cast<NSString*>(path));
}
Ref<Object> bundleClassMain(id, SEL) {
  return NSBundle::mainBundle();
}
// The member answers a class; wrapping it as an object gives the return type that the message
// declares.
Ref<Object> bundlePrincipalClass(id self, SEL) {
  return Ref<Object>(static_cast<NSBundle*>(self)->principalClass());
}
Ref<Object> bundleInfo(id self, SEL) {
  return Ref<Object>(static_cast<NSBundle*>(self)->infoDictionary());
}

}  // namespace

// Each entry gives a class's name, its superclass's name (null for the root), the factory of its
// instances and its methods. Superclasses are named by string and stand before the classes that
// name them, NSArray before NSMutableArray for one; keep a new class below its superclass. The
// name is what the runtime sees and may differ from the C++ type, as __NSCFKeyedArchiverUID does
// from CFKeyedArchiverUID.
std::vector<objc::ClassDefinition> foundationClasses() {
  // A class lists only what it adds or replaces; isEqual:, hash and description stand once, on
  // NSObject, and are inherited. Members whose types suit the message are bound directly, the
  // others through the functions above. The casts around objectForKey and setObject pick one
  // overload by its exact signature, so changing that member's parameters or constness means
  // changing the cast too.
  return {
      {"NSObject",
       nullptr,
       &objc::makeInstance<NSObject>,
       {
           method<&objectInit>(msg::init),
           method<&objectIsEqual>(msg::isEqual),
           method<&objectHash>(msg::hash),
           method<&objectDescription>(msg::description),
           method<&objectRespondsTo>(msg::respondsToSelector),
           method<&objectIsKindOf>(msg::isKindOfClass),
           method<&objectPerform>(msg::performSelector),
           method<&objectPerformWith>(msg::performSelector_withObject),
           method<&objectValueForKey>(msg::valueForKey),
           method<&objectClass>(msg::class_),
           classMethod<&classAlloc>(msg::alloc),
           classMethod<&classNew>(msg::new_),
           classMethod<&classSelf>(msg::class_),
       },
       {}},
      {"NSString",
       "NSObject",
       &objc::makeInstance<NSString>,
       {
           method<&NSString::length>(msg::length),
           method<&NSString::isEqualToString>(msg::isEqualToString),
           method<&NSString::hasPrefix>(msg::hasPrefix),
           method<&NSString::containsString>(msg::containsString),
           method<&NSString::substringFromIndex>(msg::substringFromIndex),
           method<&NSString::boolValue>(msg::boolValue),
           method<&NSString::intValue>(msg::intValue),
           method<&NSString::integerValue>(msg::integerValue),
           method<&NSString::floatValue>(msg::floatValue),
           method<&NSString::doubleValue>(msg::doubleValue),
           method<&immutableCopy>(msg::copy),
       },
       {}},
      {"NSNumber",
       "NSObject",
       &objc::makeInstance<NSNumber>,
       {
           method<&NSNumber::boolValue>(msg::boolValue),
           method<&NSNumber::intValue>(msg::intValue),
           method<&NSNumber::integerValue>(msg::integerValue),
           method<&NSNumber::floatValue>(msg::floatValue),
           method<&NSNumber::doubleValue>(msg::doubleValue),
           method<&numberStringValue>(msg::stringValue),
           method<&immutableCopy>(msg::copy),
           classMethod<&NSNumber::numberWithBool>(msg::numberWithBool),
           classMethod<&NSNumber::numberWithInt>(msg::numberWithInt),
           classMethod<&NSNumber::numberWithInteger>(msg::numberWithInteger),
           classMethod<&NSNumber::numberWithFloat>(msg::numberWithFloat),
           classMethod<&NSNumber::numberWithDouble>(msg::numberWithDouble),
       },
       {}},
      {"NSArray",
       "NSObject",
       &objc::makeInstance<NSArray>,
       {
           method<&NSArray::count>(msg::count),
           method<&NSArray::objectAtIndex>(msg::objectAtIndex),
           method<&NSArray::firstObject>(msg::firstObject),
           method<&NSArray::indexOfObject>(msg::indexOfObject),
           method<&NSArray::containsObject>(msg::containsObject),
           method<&valueCopy<NSArray>>(msg::copy),
           method<&valueMutableCopy<NSArray>>(msg::mutableCopy),
       },
       {}},
      {"NSMutableArray",
       "NSArray",
       &objc::makeInstance<NSMutableArray>,
       {
           method<&NSMutableArray::addObject>(msg::addObject),
           method<&NSMutableArray::insertObject>(msg::insertObject_atIndex),
           method<&NSMutableArray::addObjectsFromArray>(msg::addObjectsFromArray),
           method<&NSMutableArray::removeObjectAtIndex>(msg::removeObjectAtIndex),
       },
       {}},
      {"NSDictionary",
       "NSObject",
       &objc::makeInstance<NSDictionary>,
       {
           method<&NSDictionary::count>(msg::count),
           method<static_cast<Object* (NSDictionary::*)(const NSString*) const>(&NSDictionary::objectForKey)>(
               msg::objectForKey),
           method<&valueCopy<NSDictionary>>(msg::copy),
           method<&valueMutableCopy<NSDictionary>>(msg::mutableCopy),
       },
       {}},
      {"NSMutableDictionary",
       "NSDictionary",
       &objc::makeInstance<NSMutableDictionary>,
       {
           method<static_cast<void (NSMutableDictionary::*)(Object*, const NSString*)>(
               &NSMutableDictionary::setObject)>(msg::setObject_forKey),
       },
       {}},
      // Values of kinds the system never writes: kept, and copied as themselves (they are immutable).
      {"NSData", "NSObject", &objc::makeInstance<NSData>, {method<&immutableCopy>(msg::copy)}, {}},
      {"NSDate", "NSObject", &objc::makeInstance<NSDate>, {method<&immutableCopy>(msg::copy)}, {}},
      {"__NSCFKeyedArchiverUID", "NSObject", &objc::makeInstance<CFKeyedArchiverUID>, {}, {}},
      {"NSBundle",
       "NSObject",
       &objc::makeInstance<NSBundle>,
       {
           classMethod<&bundleClassWithPath>(msg::bundleWithPath),
           classMethod<&bundleClassMain>(msg::mainBundle),
           method<&NSBundle::bundlePath>(msg::bundlePath),
           method<&NSBundle::bundleIdentifier>(msg::bundleIdentifier),
           method<&bundleInfo>(msg::infoDictionary),
           method<&bundlePrincipalClass>(msg::principalClass),
           method<&NSBundle::pathForResource>(msg::pathForResource_ofType),
           method<&NSBundle::localizedStringForKey>(msg::localizedStringForKey_value_table),
       },
       {}},
      NSAttributedString::definition(),
      NSMutableAttributedString::definition(),
  };
}

}  // namespace foundation
