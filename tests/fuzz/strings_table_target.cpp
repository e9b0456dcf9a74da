// A bundle's strings table (`Localizable.strings`) in any of its forms: any bytes are refused whole
// or read, and reading the same bytes twice gives the same table.
#include <cstddef>
#include <cstdint>

#include "platform/foundation/strings_table.h"
#include "tests/fuzz/fuzz_device.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Strings tables in property-list form decode through the runtime's classes.
  fuzzing::Process process;
  const auto table = foundation::parseStringsTable(fuzzing::textOf(data, size));
  fuzzing::require(table == foundation::parseStringsTable(fuzzing::textOf(data, size)));
  return 0;
}
