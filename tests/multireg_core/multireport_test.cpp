// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a multireg run as the window shows it, after the window's
// steps on Longley's six collinear inputs and on a table without residual
// degrees of freedom.
#include "multireg/core/multireport.h"

#include <gtest/gtest.h>

#include <string>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/loadtablefile.h"
#include "multireg/core/messages.h"
#include "multireg/core/selectmodel.h"
#include "shared/present/fitmessages.h"
#include "shared/present/statisticstables.h"
#include "tests/support/certified.h"
#include "tests/support/scratchfolder.h"

namespace {

class MultiReportTest : public ScratchFolderTest {
 protected:
  ReportDocument Run(const std::string& path, const std::string& output,
                     const std::string& inputs) {
    const DataFileLoad load = LoadTableFile(path, state);
    EXPECT_FALSE(load.Refusal);
    EXPECT_FALSE(SelectModel(output, inputs, state));
    fit = ComputeExactMultiStatistics(state);
    FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
                state.Coefficients, state.ResidualSumSquares, "regdat1.dat", "regdat2.dat",
                &state.InputIndex);
    CompareWithReport(fit, state);
    return MultiReport(state, fit, {path, 0, load.Warnings}, '.');
  }

  static const ReportBlock* Find(const ReportDocument& d, ReportBlockKind kind,
                                 const std::string& name) {
    for (const ReportBlock& b : d.Blocks) {
      if (b.Kind != kind) continue;
      if (b.Text == name || b.Table.Caption == name || b.Chart.Title == name) return &b;
    }
    return nullptr;
  }

  MultiState state;
  MultiFitStatistics fit;
};

TEST_F(MultiReportTest, LongleyHoldsTheReportTheVifAndTheObservedChart) {
  SKIP_WITHOUT_NIST_DATA();
  const ReportDocument d = Run(std::string(NIST_DIR) + "/Longley.txt", "1", "2,3,4,5,6,7");
  EXPECT_EQ(d.Program, "multireg");
  EXPECT_EQ(d.Title, kProgramTitle);
  EXPECT_EQ(d.DataFile, "Longley.txt");
  const std::string report = ReadFile("regdat1.dat");
  const ReportBlock* own = Find(d, ReportBlockKind::Table, "Coeficientii polinomului de regresie");
  ASSERT_TRUE(own);
  ASSERT_EQ(own->Table.Rows.size(), 7u);
  for (const auto& row : own->Table.Rows) {
    EXPECT_NE(report.find(row[0] + " = "), std::string::npos);
    EXPECT_NE(report.find(row[1] + "\r\n"), std::string::npos) << row[1] << " in\n" << report;
  }
  const ReportBlock* vif =
      Find(d, ReportBlockKind::Table, "Factorii de inflatie a variantei (VIF)");
  ASSERT_TRUE(vif);
  EXPECT_EQ(vif->Table.Rows.size(), 6u);
  EXPECT_EQ(vif->Table.Align,
            (std::vector<ReportAlign>{ReportAlign::Left, ReportAlign::Right, ReportAlign::Left}));
  const std::vector<std::string> names = InputNames(InputParameters(state), state.ColumnNames);
  EXPECT_TRUE(Find(d, ReportBlockKind::Warning, CollinearityText(fit.VarianceInflation, names)));
  const ReportBlock* coefficients = Find(d, ReportBlockKind::Table, "Coeficientii regresiei");
  ASSERT_TRUE(coefficients);
  EXPECT_EQ(coefficients->Table.Rows, CoefficientTable(fit, '.').Rows);
  const ReportBlock* observed =
      Find(d, ReportBlockKind::Chart, "Valori masurate fata de valorile calculate");
  ASSERT_TRUE(observed);
  EXPECT_EQ(observed->Chart.Series.at(0).Points.size(), 16u);
  EXPECT_EQ(observed->Chart.Series.at(1).Kind, ReportSeriesKind::Line);
}

// As many determinations as coefficients: an exact fit says so among the
// model's lines, and its observed chart has every point on the identity.
TEST_F(MultiReportTest, AnExactFitHasItsPointsOnTheIdentity) {
  WriteFile("exact.txt", "1 2 3\n2 3 5\n4 1 6\n");
  const ReportDocument d = Run("exact.txt", "3", "1,2");
  EXPECT_TRUE(Find(d, ReportBlockKind::Paragraph, kExactFitText));
  const ReportBlock* observed =
      Find(d, ReportBlockKind::Chart, "Valori masurate fata de valorile calculate");
  ASSERT_TRUE(observed);
  ASSERT_EQ(observed->Chart.Series.at(0).Points.size(), 3u);
  for (const ChartPoint& p : observed->Chart.Series.at(0).Points) EXPECT_DOUBLE_EQ(p.x, p.y);
}

}  // namespace
