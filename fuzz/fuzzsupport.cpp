// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzzsupport.h"

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string scratchFolder;

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder, ignored);
}

}  // namespace

void EnterScratchFolder() {
  if (!scratchFolder.empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "regfuzz.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
    std::perror("scratch folder");
    std::abort();
  }
  scratchFolder = pattern;
  std::atexit(RemoveScratchFolder);
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void WriteFileBytes(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Require(static_cast<bool>(out), "cannot write the input file " + name);
}

std::string ReadWholeFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  Require(static_cast<bool>(in), "cannot read " + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ReadCrLfLines(const std::string& name) {
  const std::string text = ReadWholeFile(name);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    Require(end != std::string::npos, name + ": last line does not end with CR LF");
    std::string line = text.substr(start, end - start);
    Require(line.find_first_of("\r\n") == std::string::npos, name + ": stray CR or LF in a line");
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

bool IsIoError(const RunError& e, int code) {
  const auto* io = dynamic_cast<const InputOutputError*>(&e);
  return io != nullptr && io->code() == code;
}

bool IsRangeError(const RunError& e) {
  return dynamic_cast<const RangeError*>(&e) != nullptr;
}

bool IsArithmeticError(const RunError& e) {
  return dynamic_cast<const InvalidOpError*>(&e) != nullptr ||
         dynamic_cast<const ZeroDivideError*>(&e) != nullptr ||
         dynamic_cast<const OverflowError*>(&e) != nullptr;
}

int LowestFreeDescriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  Require(fd >= 0, "cannot open /dev/null");
  ::close(fd);
  return fd;
}

long double ParseCNumber(const std::string& text) {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
  return ::strtold_l(text.c_str(), nullptr, c);
}
