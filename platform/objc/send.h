// Typed message send: finds the receiver's method (cache first), checks that the call's
// normalised signature is the method's, and calls it. A message to nil answers a zero value.
//
//   send<void>(view, "setHidden:"_sel, true);
//   Ref<NSString> title = send<Ref<NSString>>(item, "title"_sel);
#pragma once

#include <type_traits>

#include "platform/objc/class.h"
#include "platform/objc/runtime.h"

namespace objc {

// The value an argument travels as (a Ref or object pointer travels as a borrowed id).
template <class T>
Arg<T> toArg(T&& value) {
  if constexpr (IsRef<std::remove_cvref_t<T>>::value)
    return value.get();
  else
    return static_cast<Arg<T>>(value);
}

// Calls `method` on `self`, after checking that the call's normalised signature is the method's.
// Shared by send and sendSuper; `method` null means the selector is not understood.
template <class R, class... A>
inline R invokeMethod(const Method* method, id self, SEL selector, A&&... args) {
  static_assert(!std::is_pointer_v<R> || !std::is_base_of_v<Object, std::remove_pointer_t<R>>,
                "object results are owned: ask for Ref<T>");
  using Returned = Result<R>;
  if (!method) [[unlikely]]
    unrecognizedSelector(self, selector);
  const Signature* asked = signatureOf<Returned, Arg<A>...>();
  if (method->signature != asked) [[unlikely]]
    wrongSignature(self, selector, method->signature, asked);
  auto fn = reinterpret_cast<Returned (*)(id, SEL, Arg<A>...)>(method->imp);
  if constexpr (std::is_void_v<R>)
    fn(self, selector, toArg(std::forward<A>(args))...);
  else if constexpr (IsRef<R>::value)
    return ref_cast<typename std::pointer_traits<R>::element_type>(
        fn(self, selector, toArg(std::forward<A>(args))...));
  else
    return fn(self, selector, toArg(std::forward<A>(args))...);
}

template <class R = void, class Receiver, class... A>
inline R send(Receiver&& receiver, SEL selector, A&&... args) {
  const id self = toArg(receiver);
  if (!self) return R{};
  return invokeMethod<R>(self->isa()->lookup(selector), self, selector, std::forward<A>(args)...);
}

// `[super selector]`: the implementation found from `cls`'s superclass up, whatever the receiver's
// own class overrides. `cls` is the class whose method is calling on.
template <class R = void, class Receiver, class... A>
inline R sendSuper(Class* cls, Receiver&& receiver, SEL selector, A&&... args) {
  const id self = toArg(receiver);
  if (!self) return R{};
  Class* from = cls->superclass();
  return invokeMethod<R>(from ? from->lookup(selector) : nullptr, self, selector, std::forward<A>(args)...);
}

// Sends an action as the platform does for target-action, timers, row actions and
// performSelector:withObject:: the call fits the method's arity (none, the sender, or the sender
// and a second object). Answers the method's object result, if it has one.
Ref<Object> sendAction(Object* target, SEL action, Object* sender = nullptr, Object* second = nullptr);

inline bool respondsToSelector(const Object* object, SEL selector) {
  return object && object->isa()->lookup(selector) != nullptr;
}

}  // namespace objc
