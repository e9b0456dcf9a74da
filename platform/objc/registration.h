// Tables of methods and ivars for class definitions. A C++ member function, a static function or
// a plain implementation becomes a normalised implementation through a thunk made at compile time,
// and must have the signature its declared message has:
//
//   {method<&UIView::setHiddenImpl>(msg::setHidden), classMethod<&UIColor::white>(msg::whiteColor)}
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/objc/message.h"
#include "platform/objc/runtime.h"

namespace objc {

// Turns a normalised argument back into the parameter type the function declares.
template <class P>
P fromArg(Arg<P> value) {
  using D = std::remove_cvref_t<P>;
  if constexpr (IsRef<D>::value)
    return ref_cast<typename std::pointer_traits<D>::element_type>(Ref<Object>(value));
  else if constexpr (std::is_pointer_v<D> &&
                     std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
    return static_cast<D>(value);
  else
    return value;
}

template <auto F, class Fn = decltype(F)>
struct Thunk;

// Member functions: self is the object.
template <auto F, class T, class R, class... A>
struct Thunk<F, R (T::*)(A...)> {
  static Result<R> call(id self, SEL, Arg<A>... a) { return (static_cast<T*>(self)->*F)(fromArg<A>(a)...); }
};
template <auto F, class T, class R, class... A>
struct Thunk<F, R (T::*)(A...) const> {
  static Result<R> call(id self, SEL, Arg<A>... a) {
    return (static_cast<const T*>(self)->*F)(fromArg<A>(a)...);
  }
};
// Plain functions: either already an implementation (self, _cmd, ...) or a static function that
// needs neither.
template <auto F, class R, class... A>
struct Thunk<F, R (*)(A...)> {
  static Result<R> call(id, SEL, Arg<A>... a) { return F(fromArg<A>(a)...); }
};
template <auto F, class R, class... A>
struct Thunk<F, R (*)(id, SEL, A...)> {
  static Result<R> call(id self, SEL cmd, Arg<A>... a) { return F(self, cmd, fromArg<A>(a)...); }
};

namespace detail {
template <auto F>
MethodEntry methodNamed(const char* selector) {
  auto imp = &Thunk<F>::call;
  return {selector, reinterpret_cast<IMP>(imp), FunctionSignature<decltype(imp)>::get(), false};
}
}  // namespace detail

// A method whose name is built at run time (a holder's accessors named by a page's data).
template <auto F, std::same_as<SEL> S>
MethodEntry method(S selector) {
  return detail::methodNamed<F>(sel_getName(selector));
}

// The method of a declared message: `F` takes and answers what the message declares, or the
// table does not compile.
template <auto F, MessageType M>
requires Implements<decltype(&Thunk<F>::call), M> MethodEntry method(M message) {
  return detail::methodNamed<F>(message.name());
}
template <auto F, MessageType M>
requires Implements<decltype(&Thunk<F>::call), M> MethodEntry classMethod(M message) {
  MethodEntry entry = method<F>(message);
  entry.classMethod = true;
  return entry;
}

// An ivar backed by a `Ref<U>` member of T.
template <auto Member, class M = decltype(Member)>
struct IvarAccess;
template <auto Member, class T, class U>
struct IvarAccess<Member, Ref<U> T::*> {
  static Ref<Object> get(Object* self) { return static_cast<T*>(self)->*Member; }
  static void set(Object* self, Object* value) { static_cast<T*>(self)->*Member = static_cast<U*>(value); }
};
template <auto Member>
IvarDescription ivar(const char* name) {
  return {name, &IvarAccess<Member>::get, &IvarAccess<Member>::set};
}

// A factory for ClassDefinition::factory.
template <class T>
Object* makeInstance() {
  return new T();
}

}  // namespace objc
