// Foundation's messages, declared once (see platform/objc/message.h). A message every framework
// above uses (`init`) is declared here, in the lowest framework that defines it.
#pragma once

#include <functional>

#include "platform/objc/class.h"
#include "platform/objc/message.h"
#include "platform/objc/ref.h"
#include "platform/objc/signature.h"

namespace foundation {

// Declarations are enough here, because the signatures below name these classes only through
// pointers and Ref. The headers of the classes can then include this one without a circle.
class NSArray;
class NSAttributedString;
class NSBundle;
class NSDictionary;
class NSMutableArray;
class NSMutableDictionary;
class NSNotification;
class NSNumber;
class NSString;
class NSTimer;
using NSInteger = long;
using NSUInteger = unsigned long;

// A run of a text: where it starts and how long it is.
struct NSRange {
  // With both defaults a range is empty and stands at the start.
  NSUInteger location = 0;
  NSUInteger length = 0;
  // One past the last position: location 3 and length 4 give 7, covering 3 to 6. An empty range
  // ends where it starts. The sum is unsigned and wraps when it exceeds NSUInteger, so compare
  // against a text's length with that in mind.
  NSUInteger end() const { return location + length; }
};

// The block of `enumerateAttributesInRange:options:usingBlock:`: a run's attributes and range;
// setting `*stop` ends the enumeration.
using AttributesBlock = std::function<void(NSDictionary* attributes, NSRange range, bool* stop)>;

namespace msg {

// What every framework's messages are written with; the messages namespaces above find these too.
using foundation::NSArray;
using foundation::NSInteger;
using foundation::NSString;
using foundation::NSUInteger;
using objc::Class;
using objc::id;
using objc::Message;
using objc::Object;
using objc::Ref;
using objc::SEL;

// The string is the selector and the function type its result and arguments, without receiver or
// selector. The constant's name is the selector with inner colons turned into underscores and the
// last one dropped; senders and registrations share the constant, so the spelling stands in one
// place.
inline constexpr Message<"init", Ref<Object>()> init;

// NSAttributedString, NSMutableAttributedString
inline constexpr Message<"string", Ref<NSString>()> string;
// The options travel as a bare NSUInteger and the block as a std::function taken by value.
inline constexpr Message<"enumerateAttributesInRange:options:usingBlock:",
                         void(NSRange, NSUInteger, AttributesBlock)>
    enumerateAttributesInRange_options_usingBlock;
inline constexpr Message<"removeAttribute:range:", void(const NSString*, NSRange)> removeAttribute_range;

// NSDictionary
inline constexpr Message<"objectForKey:", Ref<Object>(const NSString*)> objectForKey;

// NSMutableDictionary
inline constexpr Message<"setObject:forKey:", void(Object*, const NSString*)> setObject_forKey;

// NSObject
inline constexpr Message<"copy", Ref<Object>()> copy;
// One message serves arrays and dictionaries, so the result is typed as a plain object and the
// sender casts it to the mutable class it expects.
inline constexpr Message<"mutableCopy", Ref<Object>()> mutableCopy;
// The result is void because the selector runs after the sender has gone on; what the performed
// method returns cannot come back here, unlike with performSelector:. The delay is in seconds.
inline constexpr Message<"performSelector:withObject:afterDelay:", void(SEL, id, double)>
    performSelector_withObject_afterDelay;

// NSObject, NSString, NSNumber, NSArray, NSDictionary, NSBundle
inline constexpr Message<"addObject:", void(Object*)> addObject;
inline constexpr Message<"addObjectsFromArray:", void(const NSArray*)> addObjectsFromArray;
// Answered by classes, not instances; the object still needs init, which `new` sends by itself.
inline constexpr Message<"alloc", Ref<Object>()> alloc;
// NSString and NSNumber both register this and the other numeric readings, so a value of either
// kind can be asked the same way.
inline constexpr Message<"boolValue", bool()> boolValue;
inline constexpr Message<"bundleIdentifier", Ref<NSString>()> bundleIdentifier;
inline constexpr Message<"bundlePath", Ref<NSString>()> bundlePath;
// The path is typed as a plain object, so passing something other than an NSString compiles and
// goes wrong only in the method, which casts it.
inline constexpr Message<"bundleWithPath:", Ref<Object>(Object*)> bundleWithPath;
// The trailing underscore, here and in new_, is there because the bare word is a C++ keyword.
inline constexpr Message<"class", Ref<Object>()> class_;
inline constexpr Message<"containsObject:", bool(const Object*)> containsObject;
inline constexpr Message<"containsString:", bool(const NSString*)> containsString;
inline constexpr Message<"count", NSUInteger()> count;
inline constexpr Message<"description", Ref<Object>()> description;
inline constexpr Message<"doubleValue", double()> doubleValue;
inline constexpr Message<"firstObject", Ref<Object>()> firstObject;
inline constexpr Message<"floatValue", float()> floatValue;
inline constexpr Message<"hasPrefix:", bool(const NSString*)> hasPrefix;
inline constexpr Message<"hash", NSUInteger()> hash;
// The result is unsigned, so an absent object cannot be reported as a negative number; do not test
// for one.
inline constexpr Message<"indexOfObject:", NSUInteger(const Object*)> indexOfObject;
inline constexpr Message<"infoDictionary", Ref<Object>()> infoDictionary;
inline constexpr Message<"insertObject:atIndex:", void(Object*, NSUInteger)> insertObject_atIndex;
inline constexpr Message<"intValue", int()> intValue;
// NSInteger is long, 64 bits on 64-bit Linux, while intValue answers a 32-bit int: 3000000000 fits
// here but not there.
inline constexpr Message<"integerValue", NSInteger()> integerValue;
inline constexpr Message<"isEqual:", bool(Object*)> isEqual;
inline constexpr Message<"isEqualToString:", bool(const NSString*)> isEqualToString;
inline constexpr Message<"isKindOfClass:", bool(Object*)> isKindOfClass;
inline constexpr Message<"length", NSUInteger()> length;
// Key, value and table share one type, so exchanged arguments still compile; their order is that
// of the selector's parts.
inline constexpr Message<"localizedStringForKey:value:table:",
                         Ref<NSString>(const NSString*, const NSString*, const NSString*)>
    localizedStringForKey_value_table;
inline constexpr Message<"mainBundle", Ref<Object>()> mainBundle;
inline constexpr Message<"new", Ref<Object>()> new_;
inline constexpr Message<"numberWithBool:", Ref<NSNumber>(bool)> numberWithBool;
inline constexpr Message<"numberWithDouble:", Ref<NSNumber>(double)> numberWithDouble;
inline constexpr Message<"numberWithFloat:", Ref<NSNumber>(float)> numberWithFloat;
inline constexpr Message<"numberWithInt:", Ref<NSNumber>(int)> numberWithInt;
// Takes long long although integerValue answers NSInteger, which is long. C++ treats them as
// distinct types even where both have 64 bits, which matters to templates and overloads.
inline constexpr Message<"numberWithInteger:", Ref<NSNumber>(long long)> numberWithInteger;
inline constexpr Message<"objectAtIndex:", Ref<Object>(NSUInteger)> objectAtIndex;
inline constexpr Message<"pathForResource:ofType:", Ref<NSString>(const NSString*, const NSString*)>
    pathForResource_ofType;
inline constexpr Message<"performSelector:", Ref<Object>(SEL)> performSelector;
inline constexpr Message<"performSelector:withObject:", Ref<Object>(SEL, Object*)> performSelector_withObject;
inline constexpr Message<"principalClass", Ref<Object>()> principalClass;
inline constexpr Message<"removeObjectAtIndex:", void(NSUInteger)> removeObjectAtIndex;
inline constexpr Message<"respondsToSelector:", bool(SEL)> respondsToSelector;
inline constexpr Message<"stringValue", Ref<Object>()> stringValue;
// The index is the first position kept: "hello" from 2 gives "llo".
inline constexpr Message<"substringFromIndex:", Ref<NSString>(NSUInteger)> substringFromIndex;
inline constexpr Message<"valueForKey:", Ref<Object>(Object*)> valueForKey;

// NSNotification (and every class with a name)
inline constexpr Message<"name", Ref<NSString>()> name;

// NSNotificationCenter, NSNotification, NSTimer
inline constexpr Message<"addObserver:selector:name:object:", void(Object*, SEL, Object*, Object*)>
    addObserver_selector_name_object;
inline constexpr Message<"defaultCenter", Ref<Object>()> defaultCenter;
inline constexpr Message<"fire", void()> fire;
inline constexpr Message<"invalidate", void()> invalidate;
inline constexpr Message<"isValid", bool()> isValid;
inline constexpr Message<"object", Ref<Object>()> object;
// Takes a finished notification, while the two postNotificationName messages take the parts of
// one, the shorter without userInfo.
inline constexpr Message<"postNotification:", void(Object*)> postNotification;
inline constexpr Message<"postNotificationName:object:", void(Object*, Object*)> postNotificationName_object;
inline constexpr Message<"postNotificationName:object:userInfo:", void(Object*, Object*, Object*)>
    postNotificationName_object_userInfo;
inline constexpr Message<"removeObserver:", void(Object*)> removeObserver;
// All three arguments are plain objects, so a name and an object given in the wrong order compile
// without complaint; the order is observer, name, object.
inline constexpr Message<"removeObserver:name:object:", void(Object*, Object*, Object*)>
    removeObserver_name_object;
// Target and userInfo have the same type and stand on either side of the selector, so they too can
// be exchanged unnoticed. The interval is in seconds, and false for repeats asks for a single
// firing.
inline constexpr Message<"scheduledTimerWithTimeInterval:target:selector:userInfo:repeats:",
                         Ref<Object>(double, Object*, SEL, Object*, bool)>
    scheduledTimerWithTimeInterval_target_selector_userInfo_repeats;
inline constexpr Message<"timeInterval", double()> timeInterval;
// Shared by notifications and timers; a timer's userInfo may be any object and not only a
// dictionary, hence the plain object type.
inline constexpr Message<"userInfo", Ref<Object>()> userInfo;

}  // namespace msg
}  // namespace foundation
