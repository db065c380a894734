// SPDX-License-Identifier: GPL-3.0-or-later
// The whole output of --stats and --json on reference data and on an exact
// fit, byte for byte as pinned in tests/pinned: scripts read these by name
// and by position, so any change of a name, an order or a digit shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/cli/regfitcommand.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Pinned(const std::string& name) {
  return ReadBytes(std::string(PINNED_DIR) + "/" + name);
}

struct PinnedCase {
  const char* command;
  const char* data;  // from the reference folder; none: the two points below
  const char* arguments;
  const char* pinned;
};

const PinnedCase kCases[] = {
    {"poly", "Pontius.txt", "--degree 2 --stats Pontius.txt", "poly-pontius-degree2-stats.txt"},
    {"poly", "Pontius.txt", "--degree 2 --json Pontius.txt", "poly-pontius-degree2-json.txt"},
    {"multi", "Longley.txt", "--output 1 --inputs 2,3,4,5,6,7 --stats Longley.txt",
     "multi-longley-stats.txt"},
    {"multi", "Longley.txt", "--output 1 --inputs 2,3,4,5,6,7 --json Longley.txt",
     "multi-longley-json.txt"},
    {"poly", nullptr, "--degree 1 --stats two.txt", "poly-two-points-stats.txt"},
    {"poly", nullptr, "--degree 1 --json two.txt", "poly-two-points-json.txt"},
};

class PinnedOutput : public RegfitCommand, public ::testing::WithParamInterface<PinnedCase> {
 protected:
  PinnedOutput() : RegfitCommand(GetParam().command) {}
};

TEST_P(PinnedOutput, IsAsPinned) {
  const PinnedCase& c = GetParam();
  if (c.data != nullptr) {
    const std::string data = ReadBytes(std::string(NIST_DIR) + "/" + c.data);
    if (data.empty()) GTEST_SKIP() << "no reference data in " << NIST_DIR;
    WriteFile(c.data, data);
  } else {
    WriteFile("two.txt", "1 2\n3 6\n");
  }
  const Outcome r = Run(c.arguments);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Pinned(c.pinned)) << c.arguments;
}

INSTANTIATE_TEST_SUITE_P(Commands, PinnedOutput, ::testing::ValuesIn(kCases));

}  // namespace
