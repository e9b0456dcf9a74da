// What a binary property list must pass before either reader (the store's own or libplist) builds
// anything from it. The object table must be walkable; no string may hold a NUL (libplist 2.2.0
// aborts on an assertion for a key that does) or an unpaired UTF-16 surrogate (no text: libplist
// reads it as "", so two such keys would become one); every sixteen-byte integer must lie in the
// range the store keeps (-2^63 to 2^64-1), since the readers would keep only its low eight bytes;
// and the values the list stands for, counting an array or dictionary at every place that refers to
// it, must stay within kMaxPropertyListValues. A list that shares one list at every level is a few
// hundred bytes that stand for billions of values: libplist builds each of them, and any writer of
// the XML form or a printout spells each out. The walk counts through the object table, never
// building a value, and stops at the bound.
#pragma once

#include <cstdint>
#include <string_view>

namespace foundation {

// A real store holds some hundreds of values, and no list the system reads holds more. A hundred
// thousand is far above any of them, yet small enough that libplist's tree of them, their XML form
// or a printout stays within some tens of megabytes and takes under a second.
inline constexpr std::uint64_t kMaxPropertyListValues = 100'000;

struct BinaryPlistCheck {
  bool passed = false;
  // It holds a negative sixteen-byte integer, which libplist reads as the unsigned value of the same
  // low eight bytes: only the store's own reader keeps it.
  bool holdsNegativeSixteenByteInteger = false;
};

BinaryPlistCheck checkBinaryPropertyList(std::string_view bytes);

}  // namespace foundation
