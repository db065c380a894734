// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datacheck.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "shared/base/runerrors.h"
#include "shared/datafile/datacheckmap.h"
#include "tests/support/scratchfolder.h"

namespace {

int Verdict(const std::string& path) {
  int verdict = -1;
  CheckDataFile(path, verdict);
  return verdict;
}

struct CheckCase {
  const char* name;
  std::string bytes;
  bool valid;
};

class DataCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(DataCheck, GivesTheVerdict) {
  ScratchFolder scratch;
  int verdict = Verdict(scratch.Write("data.dat", GetParam().bytes));
  if (GetParam().valid) {
    EXPECT_EQ(verdict, 0);
  } else {
    EXPECT_NE(verdict, 0);
  }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Files, DataCheck,
    testing::Values(CheckCase{"empty", "", true}, CheckCase{"onlyEmptyLines", "\n\r\n\n", true},
                    CheckCase{"crlfLines", "1.5 -2\r\n+3 4.25", true},
                    CheckCase{"lfLines", "1.5 -2\n+3 4.25", true},
                    CheckCase{"trailingBlank", "1 2 ", true},
                    CheckCase{"trailingSign", "1 +", true}, CheckCase{"trailingPoint", "1 .", true},
                    CheckCase{"twoPointsTwoMinus", "1..2 --3 +-", true},
                    CheckCase{"crAloneJoinsLines", "1\r2\r3\r", true},
                    CheckCase{"lowerExponent", "1e5", false},
                    CheckCase{"upperExponent", "1 2\n1E5", false},
                    CheckCase{"decimalComma", "1,5", false}, CheckCase{"tab", "1\t2", false},
                    CheckCase{"slash", "1/2", false}, CheckCase{"nulByte", "1\0 2"s, false},
                    CheckCase{"delete", "1\x7f", false}, CheckCase{"highByte", "1 \x80", false},
                    CheckCase{"byteOrderMark",
                              "\xef\xbb\xbf"
                              "1 2",
                              false},
                    CheckCase{"ctrlZAtStart",
                              "\x1a"
                              "abc",
                              true},
                    CheckCase{"ctrlZAfterLf",
                              "1 2\n\x1a"
                              "abc\t",
                              true},
                    CheckCase{"ctrlZAfterCrLf",
                              "1 2\r\n\x1a"
                              "e",
                              true},
                    CheckCase{"ctrlZInsideLine", "1 2\n3\x1a\n", false},
                    CheckCase{"ctrlZAfterLoneCr", "1\r\x1a", false},
                    CheckCase{"ctrlZAfterCrAtStart", "\r\x1a", false},
                    CheckCase{"letterOnFirstLine", "x\n" + std::string(100000, '1'), false}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(DataCheckFixtures, SampleFiles) {
  const std::string dir = FIXTURES_DIR;
  EXPECT_EQ(Verdict(dir + "/points_crlf.dat"), 0);
  EXPECT_EQ(Verdict(dir + "/ctrlz_tail.dat"), 0);
  EXPECT_NE(Verdict(dir + "/bom.dat"), 0);
  EXPECT_NE(Verdict(dir + "/exponent.dat"), 0);
}

// Every byte value at every place of the check's 64-byte blocks, inside a
// line: only the allowed symbols and the line-end bytes pass.
TEST(DataCheckBytes, EveryByteValueAtEveryBlockOffset) {
  ScratchFolder scratch;
  const std::string allowed = "0123456789 +-.\r\n";
  for (int b = 0; b < 256; ++b) {
    for (int offset : {1, 30, 62, 63, 64, 65, 127, 128, 200}) {
      std::string bytes(offset, '7');
      bytes += static_cast<char>(b);
      bytes += std::string(300, '7');
      bool valid = allowed.find(static_cast<char>(b)) != std::string::npos;
      EXPECT_EQ(Verdict(scratch.Write("d.dat", bytes)) == 0, valid)
          << "byte " << b << " at " << offset;
    }
  }
}

TEST(DataCheckBytes, CtrlZAfterALineEndAtEveryBlockOffset) {
  ScratchFolder scratch;
  for (int offset = 0; offset < 140; ++offset) {
    std::string lines = std::string(offset, '5');
    EXPECT_EQ(Verdict(scratch.Write("d.dat", lines + "\n\x1a" + "bad")), 0) << offset;
    EXPECT_EQ(Verdict(scratch.Write("d.dat", lines + "\r\n\x1a" + "bad")), 0) << offset;
    EXPECT_NE(Verdict(scratch.Write("d.dat", lines + "\r\x1a")), 0) << offset;
    EXPECT_NE(Verdict(scratch.Write("d.dat", lines + "\n5\x1a")), 0) << offset;
  }
}

TEST(DataCheckBytes, LongLinesAcrossTheReadBuffer) {
  ScratchFolder scratch;
  std::string line(3 * kCheckReadBytes + 17, '1');
  EXPECT_EQ(Verdict(scratch.Write("d.dat", line)), 0);
  EXPECT_NE(Verdict(scratch.Write("d.dat", line + "a")), 0);
}

// The check takes a file in blocks: pieces read into its buffer, or for a
// file larger than one window, mapped windows. A block's first and last
// bytes, and a short last block, are where a scan can lose its place.
struct Edit {
  enum Anchor { SecondBlock, End } anchor;
  long delta;
  char byte;
};

struct BoundaryCase {
  const char* name;
  size_t blocks;
  long extraBytes;
  std::vector<Edit> edits;
  bool valid;
};

constexpr Edit::Anchor kBlock2 = Edit::SecondBlock;
constexpr Edit::Anchor kEnd = Edit::End;
constexpr char kCtrlZ = 26;

const BoundaryCase kBoundaryCases[] = {
    {"wholeBlocks", 2, 0, {}, true},
    {"oneByteShort", 2, -1, {}, true},
    {"shortLastBlock", 2, 17, {}, true},
    {"lfLastOfBlock", 2, 0, {{kBlock2, -1, '\n'}}, true},
    {"badLastOfBlock", 2, 0, {{kBlock2, -1, 'x'}}, false},
    {"badFirstOfBlock", 2, 0, {{kBlock2, 0, 'x'}}, false},
    {"badLastOfFile", 2, 0, {{kEnd, -1, 'x'}}, false},
    {"badInOneByteLastBlock", 2, 1, {{kEnd, -1, 'x'}}, false},
    {"badBeforeOneByteLastBlock", 2, 1, {{kEnd, -2, '\xff'}}, false},
    {"badLastOfOnlyBlock", 1, 0, {{kEnd, -1, '\t'}}, false},
    {"badJustPastOneBlock", 1, 1, {{kEnd, -1, '\0'}}, false},
    {"ctrlZFirstOfBlockAfterLf",
     2,
     0,
     {{kBlock2, -1, '\n'}, {kBlock2, 0, kCtrlZ}, {kBlock2, 1, 'x'}},
     true},
    {"ctrlZFirstOfBlockAfterCrLf",
     2,
     0,
     {{kBlock2, -2, '\r'}, {kBlock2, -1, '\n'}, {kBlock2, 0, kCtrlZ}, {kEnd, -1, 'x'}},
     true},
    {"ctrlZFirstOfBlockInLine", 2, 0, {{kBlock2, 0, kCtrlZ}}, false},
    {"ctrlZFirstOfBlockAfterLoneCr", 2, 0, {{kBlock2, -1, '\r'}, {kBlock2, 0, kCtrlZ}}, false},
    {"ctrlZLastOfBlockAfterLf",
     2,
     0,
     {{kBlock2, -2, '\n'}, {kBlock2, -1, kCtrlZ}, {kBlock2, 0, 'x'}},
     true},
    {"ctrlZLastOfBlockInLine", 2, 0, {{kBlock2, -1, kCtrlZ}}, false},
    {"ctrlZLastOfFileAfterLf", 2, 0, {{kEnd, -2, '\n'}, {kEnd, -1, kCtrlZ}}, true},
    {"ctrlZLastOfShortBlockInLine", 2, 3, {{kEnd, -1, kCtrlZ}}, false},
};

class DataCheckBoundary : public testing::TestWithParam<std::tuple<size_t, const BoundaryCase*>> {};

TEST_P(DataCheckBoundary, GivesTheVerdict) {
  const auto [block, testCase] = GetParam();
  const size_t length = testCase->blocks * block + testCase->extraBytes;
  // Lines of plain symbols, so that only the edits decide the verdict.
  std::string bytes(length, '7');
  for (size_t i = 99; i < length; i += 100) bytes[i] = '\n';
  for (const Edit& edit : testCase->edits) {
    const long base =
        edit.anchor == Edit::SecondBlock ? static_cast<long>(block) : static_cast<long>(length);
    bytes.at(base + edit.delta) = edit.byte;
  }
  ScratchFolder scratch;
  EXPECT_EQ(Verdict(scratch.Write("d.dat", bytes)) == 0, testCase->valid);
}

std::vector<const BoundaryCase*> AllBoundaryCases() {
  std::vector<const BoundaryCase*> cases;
  for (const BoundaryCase& c : kBoundaryCases) cases.push_back(&c);
  return cases;
}

// Files of up to one window are read; larger ones are mapped, and from two
// parts' worth on scanned in parts at once, here split at the second block.
INSTANTIATE_TEST_SUITE_P(Blocks, DataCheckBoundary,
                         testing::Combine(testing::Values(kCheckReadBytes, kCheckWindowBytes,
                                                          kCheckPartMinBytes),
                                          testing::ValuesIn(AllBoundaryCases())),
                         [](const testing::TestParamInfo<DataCheckBoundary::ParamType>& info) {
                           const size_t block = std::get<0>(info.param);
                           const char* how = block == kCheckReadBytes     ? "read_"
                                             : block == kCheckWindowBytes ? "mapped_"
                                                                          : "parts_";
                           return std::string(how) + std::get<1>(info.param)->name;
                         });

// A file of four parts scanned at once: whichever part finds its byte
// first, the verdict is that of the first byte of the file that is not plain.
struct PartsCase {
  const char* name;
  std::vector<std::pair<size_t, char>> bytes;  // offset from the start of a part, or the end
  bool valid;
};

constexpr size_t kPart = kCheckPartMinBytes;

const PartsCase kPartsCases[] = {
    {"badInLastPartOnly", {{4 * kPart - 1, 'x'}}, false},
    {"ctrlZInSecondPartBeforeBadInFourth",
     {{kPart + 999, '\n'}, {kPart + 1000, kCtrlZ}, {3 * kPart + 5, 'x'}},
     true},
    {"badInFirstPartBeforeCtrlZInThird",
     {{kPart - 1, 'x'}, {2 * kPart + 99, '\n'}, {2 * kPart + 100, kCtrlZ}},
     false},
    {"ctrlZFirstOfPartAfterLf",
     {{2 * kPart - 1, '\n'}, {2 * kPart, kCtrlZ}, {2 * kPart + 1, 'x'}},
     true},
    {"ctrlZFirstOfPartInLine", {{2 * kPart - 1, '5'}, {2 * kPart, kCtrlZ}}, false},
    {"badInEveryPart",
     {{10, 'a'}, {kPart + 10, 'b'}, {2 * kPart + 10, 'c'}, {3 * kPart + 10, 'd'}},
     false},
    {"ctrlZInLineInThirdAfterCtrlZInFourth",
     {{2 * kPart + 7, kCtrlZ}, {3 * kPart + 99, '\n'}, {3 * kPart + 100, kCtrlZ}},
     false},
};

class DataCheckParts : public testing::TestWithParam<PartsCase> {};

TEST_P(DataCheckParts, GivesTheVerdictOfTheFirstByte) {
  const size_t length = 4 * kPart + 3;
  std::string bytes(length, '7');
  for (size_t i = 99; i < length; i += 100) bytes[i] = '\n';
  for (const auto& [at, byte] : GetParam().bytes) bytes.at(at) = byte;
  ScratchFolder scratch;
  EXPECT_EQ(Verdict(scratch.Write("d.dat", bytes)) == 0, GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(FourParts, DataCheckParts, testing::ValuesIn(kPartsCases),
                         [](const testing::TestParamInfo<PartsCase>& info) {
                           return info.param.name;
                         });

TEST(DataCheckErrors, AFolderIsAccessDenied) {
  ScratchFolder scratch;
  int verdict = 42;
  try {
    CheckDataFile(scratch.Path(""), verdict);
    FAIL();
  } catch (const InputOutputError& e) {
    EXPECT_EQ(ErrorBoxMessage(e), "File access denied.\nEste un director, nu un fisier.");
  }
  EXPECT_EQ(verdict, 42);
}

TEST(DataCheckErrors, AMissingFileIsFileNotFound) {
  ScratchFolder scratch;
  try {
    Verdict(scratch.Path("missing.dat"));
    FAIL();
  } catch (const InputOutputError& e) {
    EXPECT_EQ(e.code(), 2);
    EXPECT_EQ(ErrorBoxText(e.what()), "File not found.");
  }
}

}  // namespace
