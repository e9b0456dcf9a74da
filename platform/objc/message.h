// Messages declared once. A message is a constant that carries its selector and its C++ signature;
// `send`, `sendSuper`, method tables, `class_addMethod`, `MSHookMessageEx` and a hook library's
// steps all take it, so an argument, an implementation or a hook whose types differ from the
// declaration does not compile.
//
// Declare a message once, in the messages header of the framework that first defines it (a
// library's own added messages in the library), named after its selector with each inner ':'
// written '_' and the last one dropped:
//
//   namespace uikit::msg {
//   inline constexpr objc::Message<"setHidden:", void(bool)> setHidden;
//   inline constexpr objc::Message<"tableView:cellForRowAtIndexPath:",
//                                  Ref<UITableViewCell>(UITableView*, NSIndexPath*)>
//       tableView_cellForRowAtIndexPath;
//   }
//
// and use it everywhere the selector is meant:
//
//   send(view, msg::setHidden, true);                     // answers the declared result type
//   send<Ref<UIView>>(object, msg::init);                 // a narrower object result, still checked
//   method<&UIView::setHiddenImpl>(msg::setHidden)        // a class's method table
//   hookStep<&State::setHidden, &setHidden>("UIView", msg::setHidden)   // a hook library
//   objc::ImpFor<msg::setHidden> replaced;                // the implementation type, for a hook's slot
//
// Object parameters may name their class (`UIColor*`) or be `id`; they travel as id. An object
// result is a `Ref<T>`. Only a selector the system builds at run time (from a string it reads)
// stays a string: `sel_registerName`.
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/objc/selector.h"
#include "platform/objc/signature.h"

namespace objc {

template <SelectorLiteral Name, class Function>
struct Message;

template <SelectorLiteral Name, class R, class... P>
struct Message<Name, R(P...)> {
  using Returns = R;
  static constexpr const char* name() { return Name.text; }
  static SEL sel() { return selector<Name>(); }
  // Where the platform takes a bare selector (a target's action, `respondsToSelector:`).
  operator SEL() const { return sel(); }
};

template <class T>
struct IsMessageType : std::false_type {};
template <SelectorLiteral Name, class F>
struct IsMessageType<Message<Name, F>> : std::true_type {};
template <class T>
concept MessageType = IsMessageType<std::remove_cvref_t<T>>::value;

// A read-only object pointer, as a const method hands out `self`.
using ConstId = const Object*;
// An untyped object (`id`, `Ref<Object>`, nil) goes where a declaration names a class, as it does
// on the platform; otherwise an argument must convert to the declared parameter type.
template <class A, class... Types>
concept OneOf = (std::same_as<A, Types> || ...);
template <class A>
concept UntypedObject = OneOf<std::remove_cvref_t<A>, id, ConstId, Ref<Object>, std::nullptr_t>;
template <class A, class P>
concept UntypedForObjectParameter = UntypedObject<A> && std::same_as<Arg<P>, id>;
template <class A, class P>
concept ArgumentFits = std::is_convertible_v<A, P> || UntypedForObjectParameter<A, P>;

// What a message's declaration implies: its normalised implementation type (what its methods,
// added methods and hooks are) and which arguments a send of it accepts.
template <class M>
struct MessageTraits;
template <SelectorLiteral Name, class R, class... P>
struct MessageTraits<Message<Name, R(P...)>> {
  using Function = R(P...);
  using Imp = Result<R> (*)(id, SEL, Arg<P>...);
  template <class... A>
  static constexpr bool accepts() {
    if constexpr (sizeof...(A) != sizeof...(P))
      return false;
    else
      return (ArgumentFits<A, P> && ...);
  }
};
template <class M>
using ImpOf = typename MessageTraits<std::remove_cvref_t<M>>::Imp;
// The same, named by the message constant: `objc::ImpFor<msg::loadView> replaced = nullptr;`.
template <const auto& M>
using ImpFor = ImpOf<decltype(M)>;
// The runtime type encoding of a message's implementations, derived from its declaration when
// compiled: `typeEncoding(msg::setHidden)` is "v@:B".
template <MessageType M>
constexpr const char* typeEncoding(M) {
  return FunctionSignature<ImpOf<M>>::kEncoding.data();
}

// Whether an implementation, hook or slot of type `F` is one of message `M`.
template <class F, class M>
concept Implements = std::is_same_v<F, ImpOf<M>>;

// Whether a send of `M` with arguments of types `A...` is well typed.
template <class M, class... A>
concept Accepts = MessageTraits<std::remove_cvref_t<M>>::template accepts<A...>();

// The result a send answers: the declared one, or a type the caller names that travels the same
// way (a `Ref` to a subclass of what the message declares, for instance).
struct DeclaredResult {};
template <class As, class M>
using SendResult =
    std::conditional_t<std::is_same_v<As, DeclaredResult>, typename std::remove_cvref_t<M>::Returns, As>;
template <class As, class M>
concept AnswersAs =
    std::is_same_v<Result<SendResult<As, M>>, Result<typename std::remove_cvref_t<M>::Returns>>;

}  // namespace objc
