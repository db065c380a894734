// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/multireport.h"

#include <cmath>

#include "multireg/core/messages.h"
#include "shared/diagnose/diagnosticcharts.h"
#include "shared/diagnose/regressiondiagnostics.h"
#include "shared/numbers/numberformats.h"
#include "shared/present/fitmessages.h"
#include "shared/present/reportblocks.h"
#include "shared/present/statisticstables.h"

namespace {

void AddReport(ReportDocument& document, const MultiState& state) {
  const long double deviation =
      std::sqrt(static_cast<long double>(state.ResidualSumSquares) / (state.RowCount - 1));
  std::vector<std::string> coefficients;
  for (int32_t j = 1; j <= state.InputCount + 1; ++j) {
    coefficients.push_back(Unpadded(FormatReal(state.Coefficients[j])));
  }
  AddReportCoefficients(document, Unpadded(FormatReal(deviation)), coefficients);
}

void AddStatistics(ReportDocument& document, const MultiState& state, const MultiFitStatistics& fit,
                   char separator) {
  const std::vector<std::string> names = InputNames(InputParameters(state), state.ColumnNames);
  document.AddHeading("Statistica");
  AddModelLines(document, fit, separator, "determinari");
  document.AddTable(ReportTableOf(CoefficientTable(fit, separator)));
  document.AddTable(ReportTableOf(VarianceTable(fit, separator)));
  document.AddTable(ReportTableOf(VarianceInflationTable(fit, names, separator)));
  if (const std::string text = CollinearityText(fit.VarianceInflation, names); !text.empty()) {
    document.AddWarning(text);
  }
}

}  // namespace

ReportDocument MultiReport(const MultiState& state, const MultiFitStatistics& fit,
                           const ReportOrigin& origin, char decimalSeparator) {
  ReportDocument document = StartReport("multireg", kProgramTitle, origin);
  document.AddHeading("Raportul regresiei");
  AddReport(document, state);
  AddStatistics(document, state, fit, decimalSeparator);
  const DiagnosticChart observed = DiagnosticCharts(ComputeDiagnostics(fit), true).back();
  if (!observed.Points.empty()) {
    document.AddChart(ReportChartOf(observed, "valori calculate", "valori masurate"));
  }
  return document;
}
