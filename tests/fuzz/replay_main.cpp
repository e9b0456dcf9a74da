// The fuzz targets' entry when they are not built with libFuzzer: every file of the folders (and
// every file) named on the command line goes through `LLVMFuzzerTestOneInput` once, in name
// order, so the seed corpus and every input that once failed are replayed as an ordinary test. A
// folder with no files fails, so a mistyped corpus path cannot pass unseen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& argument) {
  if (!std::filesystem::is_directory(argument)) return {argument};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(argument))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " CORPUS_FOLDER_OR_FILE...\n";
    return 2;
  }
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::vector<std::filesystem::path> inputs = inputsOf(argv[i]);
    if (inputs.empty()) {
      std::cerr << argv[i] << ": no inputs\n";
      return 1;
    }
    for (const auto& input : inputs) {
      std::ifstream file(input, std::ios::binary);
      if (!file) {
        std::cerr << input.string() << ": cannot be read\n";
        return 1;
      }
      // A copy of exactly the input's size, so a read past its end is caught by the sanitizers.
      std::vector<std::uint8_t> data(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>{});
      std::cout << input.filename().string() << "\n";
      LLVMFuzzerTestOneInput(data.data(), data.size());
      ++replayed;
    }
  }
  std::cout << replayed << " inputs replayed\n";
  return 0;
}
