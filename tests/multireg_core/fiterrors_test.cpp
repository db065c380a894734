// The run-time errors of the fit, each at its moment, and what they leave of
// the two files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fitdata.h"
#include "multireg/core/fitmultiple.h"
#include "openfilecount.h"
#include "runerrors.h"
#include "scratchfolder.h"

namespace {

const std::string kOldReport = "report of the previous run\r\n";
const std::string kOldTable = "table of the previous run\r\n";

class FitErrorTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    WriteFile("regdat1.dat", kOldReport);
    WriteFile("regdat2.dat", kOldTable);
  }

  // Runs the fit and returns the text of the error it raises.
  static std::string FitError(MultiState& state, const std::vector<Column>& inputs,
                              const Column& y) {
    const int filesBefore = OpenFileCount();
    try {
      Fit(state, inputs, y);
    } catch (const RunError& e) {
      EXPECT_EQ(OpenFileCount(), filesBefore) << "a file was left open";
      return e.what();
    }
    ADD_FAILURE() << "no error";
    return "";
  }
};

struct SingularCase {
  const char* name;
  std::vector<Column> inputs;
  Column y;
  const char* error;
};

const SingularCase kSingularCases[] = {
    {"NoDeterminations", {{}}, {}, "Invalid floating point operation"},
    {"FewerDeterminationsThanCoefficients",
     {{1, 2}, {3, 5}},
     {1, 2},
     "Invalid floating point operation"},
    {"ConstantInput", {{4, 4, 4, 4}}, {1, 2, 3, 4}, "Invalid floating point operation"},
    {"ProportionalInputs",
     {{1, 2, 3, 4}, {2, 4, 6, 8}},
     {1, 3, 2, 5},
     "Invalid floating point operation"},
    {"OneDeterminationExactlySingular", {{2}}, {5}, "Invalid floating point operation"},
};

class SingularSystems : public FitErrorTest, public ::testing::WithParamInterface<SingularCase> {};

TEST_P(SingularSystems, FailBeforeEitherFileIsOpened) {
  const SingularCase& c = GetParam();
  MultiState state;
  EXPECT_EQ(FitError(state, c.inputs, c.y), c.error);
  EXPECT_EQ(ReadFile("regdat1.dat"), kOldReport);
  EXPECT_EQ(ReadFile("regdat2.dat"), kOldTable);
}

INSTANTIATE_TEST_SUITE_P(Causes, SingularSystems, ::testing::ValuesIn(kSingularCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With x = 3 the elimination leaves a pivot of about 1e-16 instead of 0, so
// the run gets past the solver (y = 5 is met exactly, the residual sum is 0);
// 0 / (N - 1) then fails while the standard deviation's line is due.
TEST_F(FitErrorTest, OneDeterminationPastTheSolverFailsAtTheStandardDeviation) {
  MultiState state;
  EXPECT_EQ(FitError(state, {{3}}, {5}), "Invalid floating point operation");
  EXPECT_EQ(ReadFile("regdat1.dat"), " CALCULUL POLINOMULUI DE REGRESIE  \r\n\r\n");
  EXPECT_EQ(ReadFile("regdat2.dat"), kOldTable);
}

struct ZeroOutputCase {
  const char* name;
  Column x;
  Column y;
  const char* error;
};

const ZeroOutputCase kZeroOutputCases[] = {
    // Yc(2) is not zero: (0 - Yc) / 0.
    {"ComputedValueNotZero", {1, 2, 3, 4}, {3, 0, 5, 7}, "Floating point division by zero"},
    // y = 2 x is fitted exactly, so Yc(2) = 0 too: 0 / 0.
    {"ComputedValueZero", {1, 0, 2}, {2, 0, 4}, "Invalid floating point operation"},
};

class ZeroOutputs : public FitErrorTest, public ::testing::WithParamInterface<ZeroOutputCase> {};

TEST_P(ZeroOutputs, FailAtTheirRowWithTheReportComplete) {
  const ZeroOutputCase& c = GetParam();
  MultiState state;
  EXPECT_EQ(FitError(state, {c.x}, c.y), c.error);
  const std::vector<std::string> report = ReadCrLfLines("regdat1.dat");
  ASSERT_EQ(report.size(), 9u);
  EXPECT_EQ(report.back(), kReportRule);
  const std::vector<std::string> table = ReadCrLfLines("regdat2.dat");
  ASSERT_EQ(table.size(), 4u) << "heading and the first row only";
  EXPECT_EQ(table[3].substr(0, 4), "1   ");

  // Nothing stays open: the next run creates both files again.
  Fit(state, {{1, 2, 3}}, {2, 4, 6});
  EXPECT_EQ(ReadCrLfLines("regdat2.dat").size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Rows, ZeroOutputs, ::testing::ValuesIn(kZeroOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FitErrorTest, ReportThatCannotBeCreatedRaisesTheFileError) {
  MultiState state;
  LoadSelection(state, {{1, 2, 3}}, {2, 4, 6});
  try {
    FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
                state.Coefficients, state.ResidualSumSquares, "missing/regdat1.dat", "regdat2.dat");
    FAIL() << "no error";
  } catch (const InputOutputError& e) {
    EXPECT_EQ(std::string(e.what()), "File not found");
  }
  EXPECT_EQ(state.Coefficients[2], 2) << "the fit ran before the file was created";
  EXPECT_EQ(ReadFile("regdat2.dat"), kOldTable);
}

}  // namespace
