// What a binary property list must pass before either reader (the store's own or libplist) builds
// anything from it. The object table must be walkable, every object lying in the object area; no
// string may hold a NUL (libplist 2.2.0 aborts on an assertion for a key that does) or an unpaired
// UTF-16 surrogate (no text: libplist reads it as "", so two such keys would become one); every
// sixteen-byte integer must lie in the range the store keeps (-2^63 to 2^64-1), since the readers
// would keep only its low eight bytes; and what lists shared from several places add must stay
// within kMaxPropertyListValues. A list that shares one list at every level is a few hundred bytes
// that stand for billions of values: libplist builds each of them, and any writer of the XML form
// or a printout spells each out. The values a file holds itself, one per object and per reference,
// are bounded by its size, so only what a reference to an object met before adds beyond the one
// value of the reference counts. The walk counts through the object table, never building a value,
// and stops at the bound.
#pragma once

#include <cstdint>
#include <string_view>

namespace foundation {

// How many values lists shared from several places may add to a list, beyond those it holds. A real
// store shares none, and no list the system reads shares many. A hundred thousand is far above any
// of them, yet small enough that what libplist's tree of them, their XML form or a printout spell
// out again stays within some tens of megabytes and takes under a second.
inline constexpr std::uint64_t kMaxPropertyListValues = 100'000;

struct BinaryPlistCheck {
  bool passed = false;
  // It holds a negative sixteen-byte integer, which libplist reads as the unsigned value of the same
  // low eight bytes: only the store's own reader keeps it.
  bool holdsNegativeSixteenByteInteger = false;
};

BinaryPlistCheck checkBinaryPropertyList(std::string_view bytes);

}  // namespace foundation
