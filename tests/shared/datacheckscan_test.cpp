// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datacheckscan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each scan by itself, and the one FindNonPlainByte chooses.
struct ScanCase {
  const char* name;
  std::optional<ByteScan> scan;
};

class DataCheckScan : public testing::TestWithParam<ScanCase> {
 protected:
  void SetUp() override {
    const auto scan = GetParam().scan;
    if (scan && !ProcessorRuns(*scan)) GTEST_SKIP() << "this processor lacks the instructions";
  }
  // Exactly the bytes from `from` on, on the heap, so that the sanitizers
  // see any read past the end.
  size_t Find(const std::vector<unsigned char>& bytes, size_t from = 0) const {
    const std::vector<unsigned char> exact(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                           bytes.end());
    const auto scan = GetParam().scan;
    return scan ? FindNonPlainByteWith(*scan, exact.data(), exact.size())
                : FindNonPlainByte(exact.data(), exact.size());
  }
};

const std::string kPlain = "0123456789 +-.\r\n";

// Every plain byte in every lane of the 64-byte steps.
std::vector<unsigned char> PlainBytes(size_t count) {
  std::vector<unsigned char> bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = kPlain[(i * 7) % kPlain.size()];
  return bytes;
}

TEST_P(DataCheckScan, FindsEveryByteValueAtTheStepEdges) {
  for (size_t count : {1, 2, 31, 32, 33, 63, 64, 65, 127, 128, 129, 200}) {
    for (size_t at : {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{63}, size_t{64},
                      size_t{65}, count - 1}) {
      if (at >= count) continue;
      for (int value = 0; value < 256; ++value) {
        std::vector<unsigned char> bytes = PlainBytes(count);
        bytes[at] = static_cast<unsigned char>(value);
        const bool plain = kPlain.find(static_cast<char>(value)) != std::string::npos;
        ASSERT_EQ(Find(bytes), plain ? count : at)
            << "byte " << value << " at " << at << " of " << count;
      }
    }
  }
}

TEST_P(DataCheckScan, GivesTheFirstOfSeveral) {
  std::vector<unsigned char> bytes = PlainBytes(300);
  bytes[250] = 'x';
  bytes[130] = 26;
  bytes[129] = 0x80;
  EXPECT_EQ(Find(bytes), 129u);
}

TEST_P(DataCheckScan, AnyStartAndLength) {
  std::vector<unsigned char> bytes = PlainBytes(400);
  EXPECT_EQ(Find({}), 0u);
  for (size_t from = 0; from < 70; ++from) {
    EXPECT_EQ(Find(bytes, from), bytes.size() - from) << from;
    std::vector<unsigned char> bad = bytes;
    bad.back() = 'e';
    EXPECT_EQ(Find(bad, from), bad.size() - 1 - from) << from;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scans, DataCheckScan,
    testing::Values(ScanCase{"generic", ByteScan::Generic}, ScanCase{"ssse3", ByteScan::Ssse3},
                    ScanCase{"avx2", ByteScan::Avx2}, ScanCase{"chosen", std::nullopt}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

}  // namespace
