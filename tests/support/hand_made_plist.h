// Binary property lists laid out by hand, byte for byte, for the forms another program may write
// and this system's writer never does (shared lists, sixteen-byte integers, UTF-16 keys).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// A binary list of the object area `area` (from offset 8) and a table of the one-byte `offsets`
// given, with one-byte references; object `root` is the top.
inline std::string handMadeTable(const std::string& area, const std::string& offsets, std::uint8_t root = 0) {
  std::string bytes = "bplist00" + area;
  const auto tableStart = static_cast<std::uint8_t>(bytes.size());
  bytes += offsets;
  std::string trailer(32, '\0');
  trailer[6] = 1;  // offset size
  trailer[7] = 1;  // reference size
  trailer[15] = static_cast<char>(offsets.size());
  trailer[23] = static_cast<char>(root);
  trailer[31] = static_cast<char>(tableStart);
  return bytes + trailer;
}

// A binary list of `objects` (each its marker and bytes) in order, with one-byte offsets and
// references; object `root` is the top.
inline std::string handMadePlist(const std::vector<std::string>& objects, std::uint8_t root = 0) {
  std::string area;
  std::string offsets;
  for (const std::string& object : objects) {
    offsets += static_cast<char>(8 + area.size());
    area += object;
  }
  return handMadeTable(area, offsets, root);
}

// The same with four-byte offsets, for object areas past 255 bytes; references stay one byte.
inline std::string handMadeLargePlist(const std::vector<std::string>& objects, std::uint8_t root = 0) {
  std::string bytes = "bplist00";
  std::vector<std::uint64_t> offsets;
  for (const std::string& object : objects) {
    offsets.push_back(bytes.size());
    bytes += object;
  }
  const std::uint64_t tableStart = bytes.size();
  const auto appendBigEndian = [&bytes](std::uint64_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
  };
  for (std::uint64_t offset : offsets) appendBigEndian(offset, 4);
  bytes.append(6, '\0');
  bytes += "\x04\x01";  // offset and reference sizes
  appendBigEndian(objects.size(), 8);
  appendBigEndian(root, 8);
  appendBigEndian(tableStart, 8);
  return bytes;
}

// A dictionary of one key "a" whose value is the object `value` (its marker and bytes).
inline std::string handMadeEntry(const std::string& value) {
  return handMadePlist({"\xD1\x01\x02",
                        "\x51"
                        "a",
                        value});
}

// {"a": x} where x is an array holding the next one twice, `levels` deep, ending in `leaf`: a few
// bytes a level, standing for some 2^levels values.
inline std::string handMadeSharedLists(int levels, const std::string& leaf = "\x09") {
  std::vector<std::string> objects{"\xD1\x01\x02",
                                   "\x51"
                                   "a"};
  for (int i = 0; i < levels; ++i) {
    const auto next = static_cast<char>(objects.size() + 1);
    objects.push_back({'\xA2', next, next});
  }
  objects.push_back(leaf);
  return handMadePlist(objects);
}

}  // namespace test_support
