// SPDX-License-Identifier: GPL-3.0-or-later
// regfit poly --degree M FILE [--out-dir DIR] [--curve] [--stats | --json]
// [--report FILE.html]:
// the polynomial regression of the window, in the window's order: file
// selection (character check, points read), the degree box check, then the
// regression run (fit, report; for --json, --curve and --report the result
// table read back and the curve samples).
// --stats adds the statistics of the reported degree and the comparison of
// every degree after the report, --diagnostics the influence of each point
// and the tests of the residuals; --json prints one JSON document instead;
// --report writes the window's report as an HTML page.
#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/datafile.h"
#include "cli/diagnosticsoutput.h"
#include "cli/htmlreport.h"
#include "cli/json.h"
#include "cli/jsonreply.h"
#include "cli/lockwait.h"
#include "cli/options.h"
#include "cli/statistics.h"
#include "polyreg/core/curve.h"
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/degreerequest.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/loadpointfile.h"
#include "polyreg/core/messages.h"
#include "polyreg/core/polyreport.h"
#include "polyreg/core/resulttable.h"
#include "shared/base/runerrors.h"
#include "shared/io/reportrun.h"
#include "shared/numbers/numberformats.h"

namespace {

struct PolyArgs : CommonOptions {
  std::string degree;
  bool curve = false;
};

// Returns the problem with the arguments, or nothing when they are complete.
std::optional<std::string> ParsePolyArgs(const Args& args, PolyArgs& out) {
  ParsedOptions parsed;
  const std::vector<KnownOption> known =
      OptionsOf({{"--degree", true}, {"--curve", false}}, {kCommonOptions, kStatisticsOptions});
  if (auto problem = ParseOptions(args, known, parsed)) return problem;
  if (!parsed.Has("--degree")) return std::string("poly needs --degree M");
  if (auto problem = TakeCommonOptions("poly", parsed, out)) return problem;
  out.degree = parsed.Value("--degree");
  out.curve = parsed.Has("--curve");
  return std::nullopt;
}

void PrintCurve(const PolyState& state) {
  for (int i = 1; i <= kCurveSampleCount; ++i) {
    std::cout << FormatRealWidth(state.CurveX[i], 16) << " " << FormatRealWidth(state.CurveY[i], 16)
              << "\n";
  }
}

Json CurveJson(const PolyState& state) {
  Json samples = Json::array();
  for (int i = 1; i <= kCurveSampleCount; ++i) {
    samples.push_back({JsonNumber(state.CurveX[i]), JsonNumber(state.CurveY[i])});
  }
  return samples;
}

// The report's values as the fit left them, the result table as read back,
// and every statistic.
Json PolyDocument(const std::string& file, const PolyState& state,
                  const DegreeComparison& comparison, bool curve) {
  const int32_t g = comparison.ReportedDegree;
  const int32_t n = state.PointCount;
  Json coefficients = Json::array();
  for (int32_t j = 1; j <= g + 1; ++j) coefficients.push_back(JsonNumber(state.CoefTable(g, j)));
  Json table = Json::array();
  for (int32_t i = 1; i <= n; ++i) {
    table.push_back({{"x", JsonNumber(state.TabX[i])},
                     {"y", JsonNumber(state.TabY[i])},
                     {"yc", JsonNumber(state.TabYc[i])},
                     {"deviation_percent", JsonNumber(state.TabDev[i])}});
  }
  const bool simpler = comparison.SimplerDegree != 0;
  const bool better = comparison.BetterDegree != 0;
  Json document = {
      {"command", "poly"},
      {"file", JsonFileName(file)},
      {"degree_asked", state.PolyDegree},
      {"report",
       {{"degree", g},
        {"sum_of_squares", JsonNumber(state.ResidualSum[g])},
        {"standard_deviation", JsonNumber(std::sqrt(state.ResidualSum[g] / (n - 1)))},
        {"coefficients", coefficients}}},
      {"table", table},
      {"statistics", StatisticsJson(comparison.Reported())},
      {"degrees", DegreesJson(comparison)},
      {"simpler_degree", simpler ? Json(comparison.SimplerDegree) : Json(nullptr)},
      {"hint", simpler ? Json(SimplerDegreeHint(comparison.SimplerDegree)) : Json(nullptr)},
      {"better_degree", better ? Json(comparison.BetterDegree) : Json(nullptr)},
      {"degree_note", better ? Json(DegreeNote(comparison, '.')) : Json(nullptr)}};
  if (curve) document["curve"] = CurveJson(state);
  return document;
}

}  // namespace

int RunPoly(const Args& args) {
  PolyArgs opts;
  if (auto problem = ParsePolyArgs(args, opts)) return UsageError(*problem, args);
  const std::string reportFile = InDir(opts.outDir, kPolyReportFile);
  const std::string tableFile = InDir(opts.outDir, kPolyTableFile);
  if (!opts.report.empty()) {
    if (auto problem = ReportNameProblem(opts.report, opts.file, {reportFile, tableFile})) {
      return UsageError(*problem, args);
    }
  }
  const std::time_t runTime = std::time(nullptr);
  // On the heap, as the windows keep theirs: it is too large for a small stack.
  const auto heldState = std::make_unique<PolyState>();
  PolyState& state = *heldState;
  try {
    const DataFileOperand data(opts.file);
    const DataFileLoad load = LoadPointFile(data.Path(), state);
    if (load.Refusal) return PrintRefusal(opts.json, *load.Refusal);
    PrintWarnings(load.Warnings);

    if (auto refusal = CheckDegreeRequest(opts.degree, state)) {
      return PrintRefusal(opts.json, *refusal);
    }
    // From the first file written to the last one read back.
    ReportRun run(state.DataFileName, {reportFile, tableFile}, RegfitLockWaiting(opts.lockTimeout));
    FitPolynomial(state, state.PolyDegree, state.PointCount, state.XData, state.YData, reportFile,
                  tableFile);
    run.Commit();
    // The exact statistics only for the options that show them: a plain
    // run shows the report alone, and --diagnostics alone needs only the
    // reported degree's.
    std::optional<DegreeComparison> comparison;
    std::optional<PolyFitStatistics> reported;
    if (opts.stats || opts.json || !opts.report.empty()) {
      comparison = CompareDegrees(state, state.PolyDegree);
      reported = comparison->Reported();
    } else if (opts.diagnostics) {
      reported = ComputePolyStatistics(state, state.PolyDegree);
    }
    if (!opts.json) PrintTextFile(run.OpenReport(reportFile));
    if (opts.stats) {
      PrintStatistics(comparison->Reported());
      PrintDegreeComparison(*comparison);
    }
    if (opts.diagnostics && !opts.json) PrintDiagnostics(ComputeDiagnostics(*reported));
    // The plain report shows neither the table read back nor the curve.
    if (opts.json || opts.curve || !opts.report.empty()) {
      TextFileReader table(run.OpenReport(tableFile));
      ReadResultTable(table, state.PointCount, state.TabX, state.TabY, state.TabYc, state.TabDev);
      const CurveSpan span = CurveSpanOf(state.XData, state.PointCount);
      SampleCurve(
          span.first, span.last, kCurveSampleCount,
          [&state](double x) { return PolyValue(state, x); }, state.CurveX, state.CurveY);
    }
    run.Finish();
    if (!opts.report.empty()) {
      WriteHtmlReport(opts.report,
                      PolyReport(state, *comparison, {opts.file, runTime, load.Warnings}, '.'));
    }
    if (opts.json) {
      Json document = PolyDocument(opts.file, state, *comparison, opts.curve);
      document["warnings"] = load.Warnings;
      if (opts.diagnostics) AddDiagnosticsJson(document, ComputeDiagnostics(*reported));
      PrintJson(document);
    } else if (opts.curve) {
      PrintCurve(state);
    }
    return 0;
  } catch (const RunError& e) {
    std::cout.flush();
    return opts.json ? PrintJsonError(e) : ReportRunError(e);
  }
}
