// regfit poly --degree M FILE [--out-dir DIR] [--curve] [--stats]: the
// polynomial regression of the window, in the window's order: file selection
// (character check, ReadPoints), the degree box check, then the regression
// run (fit, report, result table read back, curve samples). --stats adds the
// statistics of the reported degree and the comparison of every degree after
// the report.
#include <iostream>
#include <memory>
#include <optional>

#include "commands.h"
#include "datafile.h"
#include "numberformats.h"
#include "options.h"
#include "polyreg/core/curve.h"
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/degreerule.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/messages.h"
#include "polyreg/core/readpoints.h"
#include "polyreg/core/resulttable.h"
#include "reportrun.h"
#include "runerrors.h"
#include "statistics.h"

namespace {

struct PolyArgs {
  std::string degree;
  std::string file;
  std::string outDir;
  bool curve = false;
  bool stats = false;
};

// Returns the problem with the arguments, or nothing when they are complete.
std::optional<std::string> ParsePolyArgs(const Args& args, PolyArgs& out) {
  ParsedOptions parsed;
  if (auto problem = ParseOptions(
          args, {{"--degree", true}, {"--out-dir", true}, {"--curve", false}, {"--stats", false}},
          parsed)) {
    return problem;
  }
  if (!parsed.Has("--degree")) return std::string("poly needs --degree M");
  if (parsed.operands.empty()) return std::string("poly needs a FILE");
  if (parsed.operands.size() > 1) return std::string("poly takes one FILE");
  out.degree = parsed.Value("--degree");
  out.outDir = parsed.Value("--out-dir");
  out.curve = parsed.Has("--curve");
  out.stats = parsed.Has("--stats");
  out.file = parsed.operands.front();
  return std::nullopt;
}

void PrintCurve(const PolyState& state) {
  for (int i = 1; i <= kCurveSampleCount; ++i) {
    std::cout << FormatRealWidth(state.CurveX[i], 16) << " " << FormatRealWidth(state.CurveY[i], 16)
              << "\n";
  }
}

}  // namespace

int RunPoly(const Args& args) {
  PolyArgs opts;
  if (auto problem = ParsePolyArgs(args, opts)) return UsageError(*problem);
  const std::string reportFile = InDir(opts.outDir, kPolyReportFile);
  const std::string tableFile = InDir(opts.outDir, kPolyTableFile);
  // On the heap, as the windows keep theirs: it is too large for a small stack.
  const auto heldState = std::make_unique<PolyState>();
  PolyState& state = *heldState;
  try {
    const DataFileOperand data(opts.file);
    state.DataFileName = data.Path();
    if (RefuseInvalidDataFile(state.DataFileName, state.FileCheckCode)) return 1;
    ReadPoints(state.DataFileName, state.PointCount, state.XData, state.YData);

    if (const char* message = DegreeTextProblem(opts.degree)) {
      std::cout << message << "\n";
      return 1;
    }
    if (opts.degree.empty()) {
      std::cout << kDegreeMissingMessage << "\n";
      return 1;
    }
    state.PolyDegree = TakeInteger(opts.degree);
    // From the first file written to the last one read back.
    ReportRun run(state.DataFileName, {reportFile, tableFile});
    FitPolynomial(state, state.PolyDegree, state.PointCount, state.XData, state.YData, reportFile,
                  tableFile);
    PrintTextFile(reportFile);
    if (opts.stats) {
      const DegreeComparison comparison = CompareDegrees(state, state.PolyDegree);
      PrintStatistics(comparison.Reported());
      PrintDegreeComparison(comparison);
    }
    ReadResultTable(tableFile, state.PointCount, state.TabX, state.TabY, state.TabYc, state.TabDev);
    run.Finish();
    const long double first = state.XData[1];
    const long double last = state.XData[state.PointCount];
    SampleCurve(
        first, last, kCurveSampleCount, [&state](double x) { return PolyValue(state, x); },
        state.CurveX, state.CurveY);
    if (opts.curve) PrintCurve(state);
    return 0;
  } catch (const RunError& e) {
    std::cout.flush();
    return ReportRunError(e);
  }
}
