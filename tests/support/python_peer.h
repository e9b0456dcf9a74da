// Python, the oracle some tests hold the store's readings against: where its interpreter is and
// what a command run through the shell prints.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

// The system interpreter when there is one: a version-manager shim costs most of a second per start.
inline std::string pythonInterpreter() {
  return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// The interpreter when it runs and has plistlib, else "" (the test is then skipped).
inline std::string pythonWithPlistlib() {
  const std::string python = pythonInterpreter();
  return std::system((python + " -c 'import plistlib' >/dev/null 2>&1").c_str()) == 0 ? python : "";
}

// What `command`, run through the shell, prints on its standard output.
inline std::string outputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
  }
  return output;
}

}  // namespace test_support
