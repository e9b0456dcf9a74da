// Interned selectors: one Selector per distinct name for the whole program, so comparing two
// selectors is comparing pointers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace objc {

struct Selector {
  std::string name;
};
using SEL = const Selector*;

// Interns `name`; the same name always answers the same pointer.
SEL sel_registerName(std::string_view name);
inline const char* sel_getName(SEL sel) {
  return sel ? sel->name.c_str() : "(null)";
}
// A selector name fixed at compile time, interned once and kept in a static: what a declared
// message (platform/objc/message.h) carries.
template <std::size_t N>
struct SelectorLiteral {
  char text[N];
  constexpr SelectorLiteral(const char (&s)[N]) { std::copy_n(s, N, text); }
};

template <SelectorLiteral Name>
SEL selector() {
  static const SEL interned = sel_registerName(std::string_view(Name.text, sizeof(Name.text) - 1));
  return interned;
}

}  // namespace objc
