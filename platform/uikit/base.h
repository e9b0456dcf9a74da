// Names every UIKit header shares: the runtime's and Foundation's types, the geometry of Core
// Graphics, and the numeric types of the platform's enumerations.
#pragma once

#include "platform/coregraphics/geometry.h"
#include "platform/foundation/foundation.h"
#include "platform/objc/objc.h"
#include "platform/uikit/messages.h"

namespace uikit {

using coregraphics::CGAffineTransform;
using coregraphics::CGFloat;
using coregraphics::CGPoint;
using coregraphics::CGRect;
using coregraphics::CGSize;
using foundation::NSArray;
using foundation::NSInteger;
using foundation::NSMutableArray;
using foundation::NSObject;
using foundation::NSString;
using foundation::NSUInteger;
using objc::BOOL;
using objc::Class;
using objc::id;
using objc::NO;
using objc::Object;
using objc::Ref;
using objc::SEL;
using objc::Weak;
using objc::YES;

using NSTimeInterval = double;

// Enumerations travel through send as NSInteger or NSUInteger, as the platform declares them: a
// method registered for an enumerated argument or result takes or answers the integer type, and
// the C++ wrappers convert.

// Objects travel through send as plain ids; wrappers that take a read-only object pass it on with this.
template <class T>
T* sendable(const T* object) {
  return const_cast<T*>(object);
}

}  // namespace uikit
