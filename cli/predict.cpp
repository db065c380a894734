// SPDX-License-Identifier: GPL-3.0-or-later
// regfit predict poly --degree M FILE (--at X1,... | --at-file F |
//                      --inverse Y1,... [--replicates K]) [--out-dir DIR] [--json]
// regfit predict multi --output K --inputs I1,... FILE --at-file F
//                      [--out-dir DIR] [--json]
// The fit runs as poly and multi run it, writing the same two reports into
// DIR; then the fitted model answers: ŷ with the 95 % intervals at the
// values given, or (poly) x read back from measured y.
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/datafile.h"
#include "cli/json.h"
#include "cli/jsonreply.h"
#include "cli/lockwait.h"
#include "cli/options.h"
#include "cli/predictoutput.h"
#include "multireg/core/fitmultiple.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/core/loadtablefile.h"
#include "multireg/core/messages.h"
#include "multireg/core/multiprediction.h"
#include "multireg/core/selectmodel.h"
#include "polyreg/core/degreerequest.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/loadpointfile.h"
#include "polyreg/core/polyprediction.h"
#include "polyreg/core/resulttable.h"
#include "shared/base/boxtext.h"
#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"
#include "shared/io/reportrun.h"
#include "shared/numbers/numberformats.h"
#include "shared/predict/predictioninput.h"

namespace {

struct PredictArgs : CommonOptions {
  ParsedOptions parsed;
};

std::optional<std::string> ParsePredictArgs(const Args& args, const std::string& model,
                                            PredictArgs& out) {
  const std::vector<KnownOption> own =
      model == "poly" ? std::vector<KnownOption>{{"--degree", true},
                                                 {"--at", true},
                                                 {"--inverse", true},
                                                 {"--replicates", true}}
                      : std::vector<KnownOption>{{"--output", true}, {"--inputs", true}};
  const std::vector<KnownOption> known = OptionsOf({{"--at-file", true}}, {own, kCommonOptions});
  if (auto problem = ParseOptions(args, known, out.parsed)) return problem;
  const ParsedOptions& p = out.parsed;
  if (auto problem = TakeCommonOptions("predict " + model, p, out)) return problem;
  if (model == "multi") {
    if (!p.Has("--output") || !p.Has("--inputs")) {
      return std::string("predict multi needs --output K and --inputs I1,I2,...");
    }
    if (!p.Has("--at-file")) return std::string("predict multi needs --at-file F");
    return std::nullopt;
  }
  if (!p.Has("--degree")) return std::string("predict poly needs --degree M");
  const int asked = p.Has("--at") + p.Has("--at-file") + p.Has("--inverse");
  if (asked != 1) return std::string("predict poly needs one of --at, --at-file and --inverse");
  if (p.Has("--replicates") && !p.Has("--inverse")) {
    return std::string("--replicates goes with --inverse");
  }
  return std::nullopt;
}

// The readings averaged for each y: a whole number from 1.
int32_t Replicates(const ParsedOptions& p) {
  if (!p.Has("--replicates")) return 1;
  const std::optional<int> k = ParseInteger(p.Value("--replicates"));
  if (!k || *k < 1) {
    throw ValueInputError("Numarul de citiri repetate k este un numar intreg de la 1 la " +
                          std::to_string(std::numeric_limits<int32_t>::max()));
  }
  return *k;
}

// The values asked for, read before the fit so that a bad one costs nothing.
ValueRows AskedValues(const ParsedOptions& p, int32_t width) {
  if (p.Has("--at")) return ReadValueList(p.Value("--at"));
  if (p.Has("--inverse")) return ReadValueList(p.Value("--inverse"));
  const DataFileOperand values(p.Value("--at-file"));
  return ReadValueFile(values.Path(), width);
}

// The data file's warnings, then the values file's.
std::vector<std::string> AllWarnings(const DataFileLoad& load, const ValueRows& values) {
  std::vector<std::string> all = load.Warnings;
  all.insert(all.end(), values.Warnings.begin(), values.Warnings.end());
  return all;
}

int Refuse(bool json, const std::string& message) {
  return PrintRefusal(json, message);
}

int PredictPoly(const PredictArgs& a, PolyState& state) {
  const ParsedOptions& p = a.parsed;
  const std::string reportFile = InDir(a.outDir, kPolyReportFile);
  const std::string tableFile = InDir(a.outDir, kPolyTableFile);
  const DataFileOperand data(a.file);
  const DataFileLoad load = LoadPointFile(data.Path(), state);
  if (load.Refusal) return Refuse(a.json, *load.Refusal);
  PrintWarnings(load.Warnings);
  if (auto refusal = CheckDegreeRequest(p.Value("--degree"), state)) {
    return Refuse(a.json, *refusal);
  }
  const int32_t replicates = Replicates(p);
  const ValueRows values = AskedValues(p, 1);
  PrintWarnings(values.Warnings);
  ReportRun run(state.DataFileName, {reportFile, tableFile}, RegfitLockWaiting(a.lockTimeout));
  FitPolynomial(state, state.PolyDegree, state.PointCount, state.XData, state.YData, reportFile,
                tableFile);
  run.Commit();
  const InputRange range = PointRange(state);
  const PolyFitStatistics fit = ComputePolyStatistics(state, state.PolyDegree);
  TextFileReader table(run.OpenReport(tableFile));
  ReadResultTable(table, state.PointCount, state.TabX, state.TabY, state.TabYc, state.TabDev);
  run.Finish();
  const PredictedInputs inputs{{"x"}, {range}};
  Json document = {{"command", "predict poly"},
                   {"file", JsonFileName(a.file)},
                   {"warnings", AllWarnings(load, values)}};
  document.update(DegreeUsedJson(state.PolyDegree, fit.Degree));
  document.update(IntervalsJson(fit));
  if (!a.json) PrintDegreeUsed(state.PolyDegree, fit.Degree);
  if (p.Has("--inverse")) {
    const std::vector<InverseReading> readings = ReadCalibration(fit, range, values, replicates);
    if (!a.json) PrintInverse(fit, range, readings);
    document.update(InverseJson(range, readings));
  } else {
    const std::vector<ForwardRow> rows = PredictPolynomial(fit, range, values, ProgressLines());
    if (!a.json) PrintForward(fit, inputs, rows);
    document.update(ForwardJson(inputs, rows));
  }
  if (a.json) PrintJson(document);
  return 0;
}

int PredictMulti(const PredictArgs& a, MultiState& state) {
  const ParsedOptions& p = a.parsed;
  const std::string reportFile = InDir(a.outDir, kMultiReportFile);
  const std::string tableFile = InDir(a.outDir, kMultiTableFile);
  const DataFileOperand data(a.file);
  const DataFileLoad load = LoadTableFile(data.Path(), state);
  if (load.Refusal) return Refuse(a.json, *load.Refusal);
  PrintWarnings(load.Warnings);
  if (auto problem = SelectModel(p.Value("--output"), p.Value("--inputs"), state)) {
    return Refuse(a.json, *problem);
  }
  const ValueRows values = AskedValues(p, state.InputCount);
  PrintWarnings(values.Warnings);
  ReportRun run(state.DataFileName, {reportFile, tableFile}, RegfitLockWaiting(a.lockTimeout));
  FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
              state.Coefficients, state.ResidualSumSquares, reportFile, tableFile,
              &state.InputIndex);
  run.Commit();
  run.Finish();
  const MultiFitStatistics fit = ComputeMultiStatistics(state);
  PredictedInputs inputs;
  for (int32_t j = 1; j <= state.InputCount; ++j) inputs.Names.push_back("x" + std::to_string(j));
  inputs.Ranges = InputRanges(state);
  const std::vector<ForwardRow> rows = PredictMultiple(fit, state, values, ProgressLines());
  if (!a.json) {
    PrintForward(fit, inputs, rows);
    return 0;
  }
  Json parameters = Json::array();
  for (int32_t parameter : InputParameters(state)) parameters.push_back(parameter);
  Json document = {{"command", "predict multi"},
                   {"file", JsonFileName(a.file)},
                   {"output", state.OutputIndex},
                   {"parameters", parameters},
                   {"warnings", AllWarnings(load, values)}};
  document.update(IntervalsJson(fit));
  document.update(ForwardJson(inputs, rows));
  PrintJson(document);
  return 0;
}

}  // namespace

int RunPredict(const Args& args) {
  if (args.empty() || (args.front() != "poly" && args.front() != "multi")) {
    return UsageError("predict needs poly or multi", args);
  }
  const std::string& model = args.front();
  PredictArgs a;
  if (auto problem = ParsePredictArgs(Args(args.begin() + 1, args.end()), model, a)) {
    return UsageError(*problem, args);
  }
  try {
    if (model == "poly") {
      // On the heap, as the windows keep theirs: it is too large for a small stack.
      const auto state = std::make_unique<PolyState>();
      return PredictPoly(a, *state);
    }
    const auto state = std::make_unique<MultiState>();
    return PredictMulti(a, *state);
  } catch (const ValueInputError& e) {
    std::cout.flush();
    return a.json ? Refuse(true, ErrorBoxText(e.what())) : ReportRunError(e);
  } catch (const RunError& e) {
    std::cout.flush();
    return a.json ? PrintJsonError(e) : ReportRunError(e);
  }
}
