// What a binary property list must pass before its reader builds anything from it: the object table
// must be walkable, every object the top reaches lying in the object area, with no cycle and nesting
// within kMaxPropertyListDepth, and what objects shared from several places add must stay within
// kMaxPropertyListValues and kMaxPropertyListRepeatedBytes. The values and bytes a file holds itself
// are bounded by its size, but a list that shares one list at every level is a few hundred bytes
// that stand for billions of values, and a long text held in many places stands for its bytes at
// each: a dictionary keeps its own copy of each key, and a printout or the XML form spells each
// value out. So only what a reference to an object met before adds beyond the one value of the
// reference counts. The walk counts through the object table once, never building a value, and
// stops at the bounds; what each value holds (its kind, its text) is for the reader to decide.
#pragma once

#include <cstdint>
#include <string_view>

namespace foundation {

// How many values objects shared from several places may add to a list, beyond those it holds. A
// real store shares none, and no list the system reads shares many. A hundred thousand is far above
// any of them, yet keeps what a printout or the XML form spells out again to some megabytes.
inline constexpr std::uint64_t kMaxPropertyListValues = 100'000;
// How many bytes of text and data the objects shared from several places may add, beyond those the
// file holds: a store's keys and colours are tens of bytes, shared a few dozen times at most.
inline constexpr std::uint64_t kMaxPropertyListRepeatedBytes = 16 << 20;

// Whether `bytes` pass; false for anything that is not a binary property list.
bool checkBinaryPropertyList(std::string_view bytes);

}  // namespace foundation
