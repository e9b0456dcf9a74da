// Method signatures. Every implementation is a plain function `R (*)(id self, SEL cmd, Args...)`.
// Object arguments are normalised to `id` and object results to `Ref<Object>`, so a method's
// signature is one interned `Signature` per normalised function type, compared by pointer on
// every send.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/objc/ref.h"
#include "platform/objc/selector.h"

namespace objc {

class Object;
using id = Object*;
using BOOL = bool;
inline constexpr BOOL YES = true;
inline constexpr BOOL NO = false;

using IMP = void (*)();

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// The type an argument travels as: any object pointer or Ref becomes id; values lose cv and &.
template <class T>
struct NormalizedArg {
  using D = std::remove_cvref_t<T>;
  static constexpr bool kObjectPointer =
      std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>;
  using type =
      std::conditional_t<kObjectPointer || IsRef<D>::value || std::is_same_v<D, std::nullptr_t>, id, D>;
};
template <class T>
using Arg = typename NormalizedArg<T>::type;

// The type a result travels as: object results are owned references.
template <class R>
struct NormalizedResult {
  // A borrowed object pointer is handed out as a new reference.
  using type = std::conditional_t<NormalizedArg<R>::kObjectPointer, Ref<Object>, R>;
};
template <class T>
struct NormalizedResult<Ref<T>> {
  using type = Ref<Object>;
};
template <class R>
using Result = typename NormalizedResult<std::remove_cvref_t<R>>::type;

struct Signature {
  std::string encoding;  // runtime type encoding, e.g. "v@:@"
  int arity;             // number of arguments after self and _cmd
  bool objectArguments;  // every argument is an id (what action sends may pass)
  bool objectResult;
};

template <class T>
constexpr char typeCode() {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<D>)
    return 'v';
  else if constexpr (std::is_same_v<D, id> || IsRef<D>::value)
    return '@';
  else if constexpr (std::is_same_v<D, SEL>)
    return ':';
  else if constexpr (std::is_same_v<D, bool>)
    return 'B';
  else if constexpr (std::is_same_v<D, char> || std::is_same_v<D, signed char>)
    return 'c';
  else if constexpr (std::is_same_v<D, unsigned char>)
    return 'C';
  else if constexpr (std::is_same_v<D, int>)
    return 'i';
  else if constexpr (std::is_same_v<D, unsigned>)
    return 'I';
  else if constexpr (std::is_same_v<D, long> || std::is_same_v<D, long long>)
    return 'q';
  else if constexpr (std::is_same_v<D, unsigned long> || std::is_same_v<D, unsigned long long>)
    return 'Q';
  else if constexpr (std::is_same_v<D, float>)
    return 'f';
  else if constexpr (std::is_same_v<D, double>)
    return 'd';
  else if constexpr (std::is_pointer_v<D>)
    return '^';
  else if constexpr (std::is_enum_v<D>)
    return 'i';
  else
    return '{';
}

// The runtime type encoding of an implementation with result `R` and arguments `A...` after self
// and _cmd ("v@:i" for void(int)), as a null-terminated constant fixed when compiled.
template <class R, class... A>
inline constexpr std::array<char, sizeof...(A) + 4> kTypeEncoding{typeCode<R>(), '@', ':', typeCode<A>()...,
                                                                  '\0'};

// One interned signature per normalised function type. A variable template rather than a
// function-local static, so the hot path compares against a link-time address with no guard.
template <class R, class... A>
inline const Signature kSignature{
    std::string{kTypeEncoding<R, A...>.data()},
    static_cast<int>(sizeof...(A)),
    (std::is_same_v<A, id> && ...),
    std::is_same_v<R, Ref<Object>>,
};
template <class R, class... A>
constexpr const Signature* signatureOf() {
  return &kSignature<R, A...>;
}

template <class F>
struct FunctionSignature;
template <class R, class... A>
struct FunctionSignature<R (*)(id, SEL, A...)> {
  static const Signature* get() { return signatureOf<R, A...>(); }
  static constexpr const auto& kEncoding = kTypeEncoding<R, A...>;
  static constexpr bool kNormalized = (std::is_same_v<A, Arg<A>> && ...) && std::is_same_v<R, Result<R>>;
};

// An implementation whose types are already normalised (what hooks and added methods are written as).
template <class F>
concept HasFunctionSignature = requires {
  FunctionSignature<F>::kNormalized;
};
template <class F>
concept Implementation = HasFunctionSignature<F> && FunctionSignature<F>::kNormalized;

}  // namespace objc
