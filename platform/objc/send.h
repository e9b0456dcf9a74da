// Typed message send: finds the receiver's method (cache first), checks that the call's
// normalised signature is the method's, and calls it. A message to nil answers a zero value.
// Each send of a declared message has a site cache of its own (one per message, receiver type and
// argument types): a site that sends to the class it saw last calls the checked implementation it
// kept, with one comparison.
//
//   send(view, msg::setHidden, true);               // a declared message (message.h)
//   Ref<NSString> title = send(item, msg::title);
//   send<void>(target, sel_registerName(name));     // a selector built at run time
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/objc/class.h"
#include "platform/objc/message.h"
#include "platform/objc/runtime.h"

namespace objc {

// The value an argument travels as (a Ref or object pointer, read-only or not, travels as a
// borrowed id).
template <class T>
Arg<T> toArg(T&& value) {
  using D = std::remove_cvref_t<T>;
  if constexpr (IsRef<D>::value)
    return value.get();
  else if constexpr (NormalizedArg<T>::kObjectPointer)
    return const_cast<id>(static_cast<const Object*>(value));
  else
    return static_cast<Arg<T>>(value);
}

// Checks that `method` answers the call: it exists, and the call's normalised signature is its own.
template <class R, class... A>
inline void checkMethod(const Method* method, id self, SEL selector) {
  static_assert(!std::is_pointer_v<R> || !std::is_base_of_v<Object, std::remove_pointer_t<R>>,
                "object results are owned: ask for Ref<T>");
  if (!method) [[unlikely]]
    unrecognizedSelector(self, selector);
  const Signature* asked = signatureOf<Result<R>, Arg<A>...>();
  if (method->signature != asked) [[unlikely]]
    wrongSignature(self, selector, method->signature, asked);
}

// Calls an implementation already checked to have the call's normalised signature.
template <class R, class... A>
inline R callImplementation(IMP imp, id self, SEL selector, A&&... args) {
  using Returned = Result<R>;
  auto fn = reinterpret_cast<Returned (*)(id, SEL, Arg<A>...)>(imp);
  if constexpr (std::is_void_v<R>)
    fn(self, selector, toArg(std::forward<A>(args))...);
  else if constexpr (IsRef<R>::value)
    return ref_cast<typename std::pointer_traits<R>::element_type>(
        fn(self, selector, toArg(std::forward<A>(args))...));
  else
    return fn(self, selector, toArg(std::forward<A>(args))...);
}

// Calls `method` on `self`, after checking that the call's normalised signature is the method's.
// Shared by send and sendSuper; `method` null means the selector is not understood.
template <class R, class... A>
inline R invokeMethod(const Method* method, id self, SEL selector, A&&... args) {
  checkMethod<R, A...>(method, self, selector);
  return callImplementation<R>(method->imp, self, selector, std::forward<A>(args)...);
}

// A selector built at run time (`sel_registerName`): its signature is checked when it is sent.
template <class R = void, class Receiver, std::same_as<SEL> S, class... A>
inline R send(Receiver&& receiver, S selector, A&&... args) {
  const id self = toArg(receiver);
  if (!self) return R();
  return invokeMethod<R>(self->isa()->lookup(selector), self, selector, std::forward<A>(args)...);
}

// `[super selector]`: the implementation found from `cls`'s superclass up, whatever the receiver's
// own class overrides. `cls` is the class whose method is calling on.
template <class R = void, class Receiver, std::same_as<SEL> S, class... A>
inline R sendSuper(Class* cls, Receiver&& receiver, S selector, A&&... args) {
  const id self = toArg(receiver);
  if (!self) return R();
  Class* from = cls->superclass();
  return invokeMethod<R>(from ? from->lookup(selector) : nullptr, self, selector, std::forward<A>(args)...);
}

namespace detail {
// An argument of a declared message: converted to the declared parameter type, then to what it
// travels as. An untyped object travels as it is.
template <class P, class A>
Arg<P> declaredArg(A&& value) {
  if constexpr (UntypedObject<A>)
    return toArg(std::forward<A>(value));
  else
    return toArg(static_cast<P>(std::forward<A>(value)));
}
template <class Out, class F>
struct DeclaredCall;
template <class Out, class R, class... P>
struct DeclaredCall<Out, R(P...)> {
  template <class... A>
  static Out call(const Method* method, id self, SEL selector, A&&... args) {
    return invokeMethod<Out>(method, self, selector, declaredArg<P>(std::forward<A>(args))...);
  }
  // Through a send site's cache: the cached implementation when the receiver's class is the one
  // the site saw last, else a lookup that checks the method and fills the site.
  template <class... A>
  static Out callThrough(SendSiteCache& site, id self, SEL (*selectorOf)(), A&&... args) {
    Class* cls = self->isa();
    if (site.cls == cls) [[likely]]
      return callImplementation<Out>(site.imp, self, site.selector, declaredArg<P>(std::forward<A>(args))...);
    const SEL selector = selectorOf();
    const Method* method = cls->lookup(selector);
    checkMethod<Out, Arg<P>...>(method, self, selector);
    fillSendSite(site, cls, method->imp, selector);
    return callImplementation<Out>(method->imp, self, selector, declaredArg<P>(std::forward<A>(args))...);
  }
};
}  // namespace detail

// Sends a declared message: the arguments must convert to its parameter types. Answers the
// declared result, or `As` when the caller names one that travels the same way.
template <class As = DeclaredResult, class Receiver, MessageType M, class... A>
requires Accepts<M, A...> && AnswersAs<As, M>
inline SendResult<As, M> send(Receiver&& receiver, M, A&&... args) {
  static constinit SendSiteCache site;
  const id self = toArg(receiver);
  if (!self) return SendResult<As, M>();
  return detail::DeclaredCall<SendResult<As, M>, typename MessageTraits<M>::Function>::callThrough(
      site, self, &std::remove_cvref_t<M>::sel, std::forward<A>(args)...);
}

// `[super message]` for a declared message.
template <class As = DeclaredResult, class Receiver, MessageType M, class... A>
requires Accepts<M, A...> && AnswersAs<As, M>
inline SendResult<As, M> sendSuper(Class* cls, Receiver&& receiver, M message, A&&... args) {
  const id self = toArg(receiver);
  if (!self) return SendResult<As, M>();
  const SEL selector = message.sel();
  Class* from = cls->superclass();
  return detail::DeclaredCall<SendResult<As, M>, typename MessageTraits<M>::Function>::call(
      from ? from->lookup(selector) : nullptr, self, selector, std::forward<A>(args)...);
}

// Sends an action as the platform does for target-action, timers, row actions and
// performSelector:withObject:: the call fits the method's arity (none, the sender, or the sender
// and a second object). Answers the method's object result, if it has one.
Ref<Object> sendAction(Object* target, SEL action, Object* sender = nullptr, Object* second = nullptr);

inline bool respondsToSelector(const Object* object, SEL selector) {
  return object && object->isa()->lookup(selector) != nullptr;
}
inline bool respondsToSelector(const Object* object, MessageType auto message) {
  return respondsToSelector(object, message.sel());
}

}  // namespace objc
