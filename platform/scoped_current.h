// "The runtime / main queue / notification server / file system / process that is running": each is
// one pointer, reached through its accessor, that a scope replaces for its lifetime and gives back
// after. One template serves every kind:
//
//   namespace detail { Runtime*& currentRuntime(); }   // the accessor, defined beside its kind
//   using RuntimeScope = ScopedCurrent<Runtime, detail::currentRuntime>;
//   { RuntimeScope scope(&runtime); ... }                // current here, the previous one after
#pragma once

#include <utility>

template <class T, T*& (*Current)()>
class [[nodiscard]] ScopedCurrent {
 public:
  explicit ScopedCurrent(T* value) : previous_(std::exchange(Current(), value)) {}
  ~ScopedCurrent() { Current() = previous_; }
  ScopedCurrent(const ScopedCurrent&) = delete;
  ScopedCurrent& operator=(const ScopedCurrent&) = delete;

 private:
  T* previous_;
};
