// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time errors of the fit, each at its moment, and what they leave of
// the two files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multireg/core/fitmultiple.h"
#include "shared/base/runerrors.h"
#include "tests/multireg_core/fitdata.h"
#include "tests/support/openfilecount.h"
#include "tests/support/scratchfolder.h"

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
};

const ZeroOutputCase kZeroOutputCases[] = {
    // Yc(2) is not zero: (0 - Yc) / 0 would divide by zero.
    {"ComputedValueNotZero", {1, 2, 3, 4}, {3, 0, 5, 7}},
    // y = 2 x is fitted exactly, so Yc(2) = 0 too: 0 / 0.
    {"ComputedValueZero", {1, 0, 2}, {2, 0, 4}},
};

class ZeroOutputs : public FitErrorTest, public ::testing::WithParamInterface<ZeroOutputCase> {};

// A measured output of zero is fitted like any other; its deviation, which
// would divide by it, is "-" in the deviation's width of 6.
TEST_P(ZeroOutputs, AreFittedWithoutADeviation) {
  const ZeroOutputCase& c = GetParam();
  MultiState state;
  Fit(state, {c.x}, c.y);
  const std::vector<std::string> report = ReadCrLfLines("regdat1.dat");
  ASSERT_EQ(report.size(), 9u);
  EXPECT_EQ(report.back(), kReportRule);
  const std::vector<std::string> table = ReadCrLfLines("regdat2.dat");
  ASSERT_EQ(table.size(), 4 + c.y.size());
  for (size_t j = 0; j < c.y.size(); ++j) {
    const std::string& row = table[3 + j];
    SCOPED_TRACE(row);
    EXPECT_EQ(row.size(), 46u);
    EXPECT_EQ(row.ends_with("    " + std::string(5, ' ') + "-"), c.y[j] == 0);
  }
  EXPECT_EQ(table[4].substr(0, 22), "2    0.00000E+0000    ");
}

INSTANTIATE_TEST_SUITE_P(Rows, ZeroOutputs, ::testing::ValuesIn(kZeroOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Named by its label, an input that is zero in every determination
// is refused as the singular system it makes, before either file is opened.
TEST_F(FitErrorTest, ZeroInputColumnIsNamed) {
  MultiState state;
  LoadSelection(state, {{1, 2, 3, 4}, {0, 0, 0, 0}}, {1, 3, 2, 5});
  state.InputIndex[1] = 1;
  state.InputIndex[2] = 3;
  try {
    FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
                state.Coefficients, state.ResidualSumSquares, "regdat1.dat", "regdat2.dat",
                &state.InputIndex);
    FAIL() << "no error";
  } catch (const InvalidOpError& e) {
    EXPECT_EQ(ErrorBoxMessage(e),
              "Invalid floating point operation.\nIntrarea x2 (parametrul 3) are numai zerouri.");
  }
  EXPECT_EQ(ReadFile("regdat1.dat"), kOldReport);
  EXPECT_EQ(ReadFile("regdat2.dat"), kOldTable);
}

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
