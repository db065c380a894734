// SPDX-License-Identifier: GPL-3.0-or-later
// regfit multi --output K --inputs I1,I2,... FILE [--out-dir DIR]
// [--stats | --json] [--report FILE.html]: the multiple regression of the window, in the window's
// order: file selection (character check, table read), the output index, the
// number of inputs, the input indices and their validation (SelectColumns),
// then the computation (FitMultiple) and both files shown. --stats adds the
// statistics after them, --diagnostics the influence of each row and the
// tests of the residuals; --json prints one JSON document instead of them;
// --report writes the window's report as an HTML page.
#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "cli/commands.h"
#include "cli/datafile.h"
#include "cli/diagnosticsoutput.h"
#include "cli/htmlreport.h"
#include "cli/json.h"
#include "cli/jsonreply.h"
#include "cli/lockwait.h"
#include "cli/options.h"
#include "cli/statistics.h"
#include "multireg/core/computedoutput.h"
#include "multireg/core/fitmultiple.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/core/loadtablefile.h"
#include "multireg/core/messages.h"
#include "multireg/core/multireport.h"
#include "multireg/core/selectmodel.h"
#include "shared/base/boxtext.h"
#include "shared/base/runerrors.h"
#include "shared/io/reportrun.h"
#include "shared/numbers/numberformats.h"
#include "shared/present/fitmessages.h"

namespace {

struct MultiArgs : CommonOptions {
  std::string output;
  std::string inputs;
};

// Returns the problem with the arguments, or nothing when they are complete.
std::optional<std::string> ParseMultiArgs(const Args& args, MultiArgs& out) {
  ParsedOptions parsed;
  const std::vector<KnownOption> known =
      OptionsOf({{"--output", true}, {"--inputs", true}}, {kCommonOptions, kStatisticsOptions});
  if (auto problem = ParseOptions(args, known, parsed)) return problem;
  if (!parsed.Has("--output")) return std::string("multi needs --output K");
  if (!parsed.Has("--inputs")) return std::string("multi needs --inputs I1,I2,...");
  if (auto problem = TakeCommonOptions("multi", parsed, out)) return problem;
  out.output = parsed.Value("--output");
  out.inputs = parsed.Value("--inputs");
  return std::nullopt;
}

// Every statistic of the fit, the inputs' variance inflation and the
// collinearity warning: the part of the document that holds without a report.
Json ExactDocument(const MultiFitStatistics& stats, const MultiState& state) {
  const std::vector<int32_t> parameters = InputParameters(state);
  const std::string collinearity =
      CollinearityText(stats.VarianceInflation, InputNames(parameters, state.ColumnNames));
  return {{"statistics", StatisticsJson(stats)},
          {"inputs", InputsJson(stats, parameters, state.ColumnNames)},
          {"collinearity", collinearity.empty() ? Json(nullptr) : Json(collinearity)}};
}

// The report's values as the fit left them, every row's computed output and
// deviation as the table file has them, and every statistic.
Json MultiDocument(const std::string& file, const MultiState& state,
                   const MultiFitStatistics& stats) {
  Json coefficients = Json::array();
  for (int32_t j = 1; j <= state.InputCount + 1; ++j) {
    coefficients.push_back(JsonNumber(state.Coefficients[j]));
  }
  Json table = Json::array();
  for (int32_t j = 1; j <= state.RowCount; ++j) {
    const double y = state.OutputColumn[j];
    const double yc = ComputedOutput(state.Coefficients, state.WorkMatrix, state.InputCount, j);
    table.push_back({{"y", JsonNumber(y)},
                     {"yc", JsonNumber(yc)},
                     {"deviation_percent", JsonNumber(DeviationPercent(y, yc))}});
  }
  const long double rows = state.RowCount;
  Json document = {
      {"command", "multi"},
      {"file", JsonFileName(file)},
      {"output", state.OutputIndex},
      {"report",
       {{"sum_of_squares", JsonNumber(state.ResidualSumSquares)},
        {"standard_deviation", JsonNumber(std::sqrt(state.ResidualSumSquares / (rows - 1)))},
        {"coefficients", coefficients}}},
      {"table", table}};
  document.update(ExactDocument(stats, state));
  return document;
}

void PrintMultiStatistics(const MultiFitStatistics& stats, const MultiState& state) {
  PrintStatistics(stats);
  PrintVarianceInflation(stats, InputParameters(state));
}

}  // namespace

int RunMulti(const Args& args) {
  MultiArgs opts;
  if (auto problem = ParseMultiArgs(args, opts)) return UsageError(*problem, args);
  const std::string reportFile = InDir(opts.outDir, kMultiReportFile);
  const std::string tableFile = InDir(opts.outDir, kMultiTableFile);
  if (!opts.report.empty()) {
    if (auto problem = ReportNameProblem(opts.report, opts.file, {reportFile, tableFile})) {
      return UsageError(*problem, args);
    }
  }
  const std::time_t runTime = std::time(nullptr);
  // On the heap, as the windows keep theirs: it is too large for a small stack.
  const auto heldState = std::make_unique<MultiState>();
  MultiState& state = *heldState;
  // Of a selection that passed, for --stats and --json: they need nothing of
  // the report, and are printed also where its arithmetic fails.
  std::optional<MultiFitStatistics> stats;
  try {
    const DataFileOperand data(opts.file);
    const DataFileLoad load = LoadTableFile(data.Path(), state);
    if (load.Refusal) return PrintRefusal(opts.json, *load.Refusal);
    PrintWarnings(load.Warnings);

    if (auto problem = SelectModel(opts.output, opts.inputs, state)) {
      return PrintRefusal(opts.json, *problem);
    }
    // From the first file written to the last one read back.
    ReportRun run(state.DataFileName, {reportFile, tableFile}, RegfitLockWaiting(opts.lockTimeout));
    if (opts.stats || opts.json || opts.diagnostics || !opts.report.empty()) {
      stats = ComputeExactMultiStatistics(state);
    }
    const auto writeReport = [&] {
      if (opts.report.empty()) return;
      WriteHtmlReport(opts.report,
                      MultiReport(state, *stats, {opts.file, runTime, load.Warnings}, '.'));
    };
    FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
                state.Coefficients, state.ResidualSumSquares, reportFile, tableFile,
                &state.InputIndex);
    run.Commit();
    if (stats) CompareWithReport(*stats, state);
    if (opts.json) {
      run.Finish();
      writeReport();
      Json document = MultiDocument(opts.file, state, *stats);
      document["warnings"] = load.Warnings;
      if (opts.diagnostics) AddDiagnosticsJson(document, ComputeDiagnostics(*stats));
      PrintJson(document);
      return 0;
    }
    PrintTextFile(run.OpenReport(reportFile));
    PrintTextFile(run.OpenReport(tableFile));
    run.Finish();
    writeReport();
    if (opts.stats) PrintMultiStatistics(*stats, state);
    if (opts.diagnostics) PrintDiagnostics(ComputeDiagnostics(*stats));
    return 0;
  } catch (const RunError& e) {
    std::cout.flush();
    if (opts.json) return PrintJsonError(e, stats ? ExactDocument(*stats, state) : Json::object());
    const int status = ReportRunError(e);
    if (opts.stats && stats) PrintMultiStatistics(*stats, state);
    return status;
  }
}
