/*
 * Turns the program's words into a CommandLine in one pass from left to right. A table settles the
 * plain switches; the rest of the loop takes the root folder or the scenario file, and the first
 * word it cannot place ends the pass with a message. Fields set before that word keep their new
 * values, and --help does not end the pass.
 */
#include "tools/command_line.h"

namespace device_tool {

std::string parseCommandLine(const std::vector<std::string>& arguments, CommandLine& commandLine) {
  // The options that only switch something, and what each switches.
  const struct {
    const char* name;
    bool CommandLine::*flag;
    bool value;
  } switches[] = {
      {"--pad", &CommandLine::pad, true},
      {"--echo", &CommandLine::echo, true},
      {"--no-taptic", &CommandLine::taptic, false},
      {"--no-prefmanager", &CommandLine::preferenceManager, false},
      {"--help", &CommandLine::help, true},
      {"-h", &CommandLine::help, true},
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    bool known = false;
    for (const auto& option : switches) {
      if (argument != option.name) continue;
      commandLine.*option.flag = option.value;
      known = true;
    }
    if (known) continue;
    if (argument == "--root") {
      // The next word is the folder, unless there is none or it is another option.
      if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--"))
        return "--root needs a folder name";
      // Stepping `i` here keeps the folder from being read again as the scenario file: in `--root
      // d s.txt`, `i` goes from 0 to 1, and the next pass reads `s.txt`. A repeated --root
      // replaces the folder.
      commandLine.root = arguments[++i];
    } else if (argument.empty()) {
      return "a scenario file needs a name";
    } else if (argument.starts_with("-")) {
      return "unknown option " + argument;
    } else if (!commandLine.scenarioFile.empty()) {
      return "two scenario files: " + commandLine.scenarioFile + ", " + argument;
    } else {
      commandLine.scenarioFile = argument;
    }
  }
  return {};
}

}  // namespace device_tool
