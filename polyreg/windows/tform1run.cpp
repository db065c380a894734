// SPDX-License-Identifier: GPL-3.0-or-later
// The regression run: started by "OK" and by Enter in the degree box.
#include <cmath>

#include "polyreg/core/curve.h"
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/degreerequest.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/resultcharts.h"
#include "polyreg/core/resulttable.h"
#include "polyreg/windows/tform1.h"
#include "shared/base/nodeviation.h"
#include "shared/io/reportrun.h"
#include "toolkit/controls/gridtext.h"
#include "toolkit/controls/windowfit.h"
#include "toolkit/prompts/folderwait.h"
#include "toolkit/prompts/waitcursor.h"

namespace {

// The results window's designed distance from the top of the screen.
constexpr int kResultsWindowTop = 128;

}  // namespace

void TForm1::Button3Click() {
  // No degree yet, or one that the points cannot determine: say so and
  // wait in the box. A single blank does not convert and ends the run.
  if (const auto refusal = CheckDegreeRequest(Edit2->text().toStdString(), state_)) {
    prompts_.ShowMessage(QString::fromStdString(*refusal));
    Edit2->setFocus();
    return;
  }
  const WaitCursor waiting;
  // The folder stays locked from the fit until the table is read back.
  // A wait for another run shows itself, and ends before the fit.
  ReportRun run(state_.DataFileName, {kPolyReportFile, kPolyTableFile},
                FolderWait(prompts_).Waiting());
  // The fit writes the report and the result table.
  FitPolynomial(state_, state_.PolyDegree, state_.PointCount, state_.XData, state_.YData,
                kPolyReportFile, kPolyTableFile);
  run.Commit();
  // The report file into the report box.
  RichEdit2->ShowFileText(run.ReadReport(kPolyReportFile));
  // The statistics shown belonged to the report just replaced; a later
  // step that fails leaves none rather than those of another fit.
  ClearStatistics();
  // The results grid sized for the points, emptied, with its header row.
  StringGrid2->SetRowCount(state_.PointCount + 1);
  for (int row = 0; row <= state_.PointCount; ++row) {
    for (int column = 0; column < 5; ++column) StringGrid2->SetCell(column, row, QString());
  }
  const char* headers[] = {"Nr. crt.", "X", "Y", "Yc", "Abaterea %"};
  for (int column = 0; column < 5; ++column)
    StringGrid2->SetCell(column, 0, QString::fromUtf8(headers[column]));
  // The result table read back from the file, which is named in lower
  // case as the fit wrote it: the file system may tell case apart.
  TextFileReader table(run.OpenReport(kPolyTableFile));
  ReadResultTable(table, state_.PointCount, state_.TabX, state_.TabY, state_.TabYc, state_.TabDev);
  run.Finish();
  // One grid row per point, from the file just read.
  for (int i = 1; i <= state_.PointCount; ++i) {
    StringGrid2->SetCell(0, i, CellInteger(i));
    // x and y as the data grid shows them: the table's 8 digits would
    // show timestamps a minute apart as one. Yc and the deviation are
    // the table's.
    SetNumberCell(*StringGrid2, 1, i, state_.XData[i], state_.XText[i]);
    SetNumberCell(*StringGrid2, 2, i, state_.YData[i], state_.YText[i]);
    StringGrid2->SetCell(3, i, CellReal(state_.TabYc[i]));
    // A measured y of 0 has no deviation: "-", as in the table file.
    const long double deviation = state_.TabDev[i];
    StringGrid2->SetCell(
        4, i, std::isnan(deviation) ? QString::fromUtf8(kNoDeviationText) : CellReal(deviation));
  }
  // Every value whole, and no selection left from the previous run.
  StringGrid2->FitColumnsToContent();
  StringGrid2->clearSelection();
  // The one fit the window shows: the report's, or the exact polynomial
  // where the report's degree or coefficients are an artefact.
  const DegreeComparison comparison = CompareDegrees(state_, state_.PolyDegree);
  const ShownFit shown = ChooseShownFit(comparison);
  // The report's polynomial sampled over the span of all the points.
  const CurveSpan span = CurveSpanOf(state_.XData, state_.PointCount);
  SampleCurve(
      span.first, span.last, kCurveSampleCount, [&](double x) { return PolyValue(state_, x); },
      state_.CurveX, state_.CurveY);
  ShowResultCharts(shown);
  // The degree box takes the focus when the user comes back.
  Edit2->setFocus();
  // The goodness of the fit shown, under the report and on its page.
  ShowStatistics(comparison, shown);
}

// How each point bears on the fit shown, under its degree.
void TForm1::ShowDiagnostics(const PolyFitStatistics& fit) {
  diagnostics_->Show(fit, {"Gradul raportat: " + std::to_string(fit.Degree)});
}

// The points with the curve and band of the fit shown, the report's curve
// beside an exact one, and the residuals of the fit shown.
void TForm1::ShowResultCharts(const ShownFit& shown) {
  const ShownCharts charts = ComputeShownCharts(state_, shown);
  form2_.SetReportCurve(state_.CurveX, state_.CurveY,
                        charts.ReportCurveBeside ? kCurveSampleCount : 0);
  // The confidence band, drawn when asked for.
  form2_.SetConfidenceBand(state_.CurveX, charts.BandLower, charts.BandUpper, charts.BandSamples);
  // The results chart shows the points and the curve, all of them in
  // view, and the results window comes to the front. The points are
  // counted by the grid's rows, not by PointCount: the grid was sized from
  // the data file's points, and ReadResultTable has since set PointCount
  // to the lines it read back.
  // A results window that is not on the screen opens beside this one,
  // not over its tables, where the screen has room.
  if (!form2_.isVisible()) PlaceOnScreen(form2_, ScreenPlace::Beside(*this, kResultsWindowTop));
  form2_.ShowResults(state_.XData, state_.YData, StringGrid2->RowCount() - 1, state_.CurveX,
                     charts.CurveY, kCurveSampleCount);
  form2_.ShowResiduals(state_.XData, charts.Residuals, state_.PointCount);
}
