// Times CheckDataFile on a large generated data file.
// Usage: bench_datacheck FILE [SIZE_MIB]   (default 1024 MiB)
// The file is written first (lines of signed decimal numbers, CR LF) and
// left in place, so that other tools can be timed on the same bytes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "datacheck.h"

namespace {

void WriteDataFile(const std::string& path, long long bytes) {
  std::mt19937 random(1);
  std::string block;
  while (block.size() < (1 << 20)) {
    for (int column = 0; column < 6; ++column) {
      block += std::to_string(static_cast<int>(random() % 20000) - 10000) + "." +
               std::to_string(random() % 1000) + (column < 5 ? " " : "\r\n");
    }
  }
  std::ofstream out(path, std::ios::binary);
  for (long long written = 0; written < bytes; written += block.size()) out << block;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bench_datacheck FILE [SIZE_MIB]\n";
    return 2;
  }
  const std::string path = argv[1];
  const long long mib = argc > 2 ? std::atoll(argv[2]) : 1024;
  WriteDataFile(path, mib << 20);
  std::ifstream probe(path, std::ios::binary | std::ios::ate);
  const double size = static_cast<double>(probe.tellg());
  for (int run = 1; run <= 3; ++run) {
    auto start = std::chrono::steady_clock::now();
    int verdict = -1;
    CheckDataFile(path, verdict);
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("run %d: %.0f MB in %.3f s, %.0f MB/s, verdict %d\n", run, size / 1e6,
                seconds.count(), size / 1e6 / seconds.count(), verdict);
  }
  return 0;
}
