// SPDX-License-Identifier: GPL-3.0-or-later
// Replays fuzz inputs without libFuzzer: every file of the folders (or the
// files) named on the command line goes once through the target's
// LLVMFuzzerTestOneInput. The first folder is the seed corpus and must hold
// inputs, so that a moved corpus fails rather than replaying nothing; the
// others (kept crash inputs) may be missing. The target aborts on the first
// property that does not hold, which fails the test.
// Like the window programs, the replay runs in its environment's locale.
#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

// Absolute paths, collected before the first input changes the current folder.
std::vector<fs::path> InputsOf(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int a = 1; a < argc; ++a) {
    const fs::path p = fs::absolute(argv[a]);
    if (fs::is_directory(p)) {
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(p))
        if (entry.is_regular_file()) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else if (fs::is_regular_file(p)) {
      inputs.push_back(p);
    }
  }
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const std::vector<fs::path> inputs = InputsOf(argc, argv);
  // InputsOf(2, argv) reads argv[1] alone: the seed corpus.
  if (argc < 2 || InputsOf(2, argv).empty()) {
    std::fprintf(stderr, "no seed corpus: %s holds no inputs\n",
                 argc < 2 ? "(none named)" : argv[1]);
    return 1;
  }
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
      std::fprintf(stderr, "cannot read %s\n", input.c_str());
      return 1;
    }
    std::fprintf(stderr, "%s\n", input.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
