// Reading a step's arguments: a quoted title, one of a few words, a number. Each reader fails the
// step with a message saying what was expected.
#pragma once

#include <initializer_list>
#include <string>

#include "tools/scenario.h"

namespace device_tool {

// Fails unless the step has exactly `count` arguments after its name, as `usage` shows them.
void expectArguments(const Step& step, std::size_t count, const char* usage);
// The argument at `index` (1 is the first after the name), which must be a quoted title.
const std::string& titleArgument(const Step& step, std::size_t index, const char* usage);
// The argument at `index`, which must be one of `words`.
const std::string& wordArgument(const Step& step, std::size_t index, std::initializer_list<const char*> words,
                                const char* usage);
double numberArgument(const Step& step, std::size_t index, const char* usage);
long integerArgument(const Step& step, std::size_t index, const char* usage);

[[noreturn]] void fail(std::string message);

}  // namespace device_tool
