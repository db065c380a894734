// regfit multi --output K --inputs I1,I2,... FILE [--out-dir DIR] [--stats]:
// the multiple regression of the window, in the window's order: file
// selection (character check, ReadTable), the output index, the number of
// inputs, the input indices and their validation (SelectColumns), then the
// computation (FitMultiple) and both files shown. --stats adds the goodness
// of fit after them.
#include <iostream>
#include <optional>
#include <vector>

#include "boxtext.h"
#include "commands.h"
#include "multireg/core/fitmultiple.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/core/messages.h"
#include "multireg/core/readtable.h"
#include "multireg/core/selectcolumns.h"
#include "multireg/core/selectionrules.h"
#include "numberformats.h"
#include "runerrors.h"

namespace {

struct MultiArgs {
  std::string output;
  std::string inputs;
  std::string file;
  std::string outDir;
  bool stats = false;
};

// Returns the problem with the arguments, or nothing when they are complete.
std::optional<std::string> ParseMultiArgs(const Args& args, MultiArgs& out) {
  bool haveOutput = false;
  bool haveInputs = false;
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--output" || a == "--inputs" || a == "--out-dir") {
      if (i + 1 == args.size()) return a + " needs a value";
      const std::string& value = args[++i];
      if (a == "--output") {
        out.output = value;
        haveOutput = true;
      } else if (a == "--inputs") {
        out.inputs = value;
        haveInputs = true;
      } else {
        out.outDir = value;
      }
    } else if (a == "--stats") {
      out.stats = true;
    } else if (a.starts_with("--")) {
      return "unknown option '" + a + "'";
    } else if (haveFile) {
      return "multi takes one FILE";
    } else {
      out.file = a;
      haveFile = true;
    }
  }
  if (!haveOutput) return std::string("multi needs --output K");
  if (!haveInputs) return std::string("multi needs --inputs I1,I2,...");
  if (!haveFile) return std::string("multi needs a FILE");
  return std::nullopt;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    items.push_back(text.substr(start, comma - start));
  }
  items.push_back(text.substr(start));
  return items;
}

// The output index box and its confirmation.
std::optional<std::string> CheckOutputIndex(const std::string& text, MultiState& state) {
  if (IsBlankText(text)) return kOutputIndexMissingMessage;
  if (auto problem = OutputIndexTextProblem(text, state.ParamCount)) return problem;
  state.OutputIndex = TakeInteger(text);
  return std::nullopt;
}

// The number of inputs box and its confirmation; the count is the length of
// the list.
std::optional<std::string> CheckInputCount(const std::string& list, int32_t count,
                                           MultiState& state) {
  if (IsBlankText(list)) return kInputCountMissingMessage;
  if (!IsParamNumber(count, state.ParamCount)) {
    return NumberedMessage(kInputCountRangeBeginning, state.ParamCount);
  }
  if (count > kMaxInputs) return kTooManyInputsMessage;
  state.InputCount = count;
  return std::nullopt;
}

// Input editor k's own checks and its value taken by the validation.
std::optional<std::string> CheckInputIndex(int32_t k, const std::string& text, MultiState& state) {
  if (IsBlankText(text)) return NumberedMessage(kInputIndexMissingBeginning, k);
  if (auto problem = InputIndexTextProblem(text, state.ParamCount)) return problem;
  state.InputIndex[k] = TakeInteger(text);
  return std::nullopt;
}

// The selection steps of the window in order; the first refusal's message.
std::optional<std::string> CheckSelection(const MultiArgs& opts, MultiState& state) {
  if (auto problem = CheckOutputIndex(opts.output, state)) return problem;
  const std::vector<std::string> items = SplitList(opts.inputs);
  const int32_t count = static_cast<int32_t>(items.size());
  if (auto problem = CheckInputCount(opts.inputs, count, state)) return problem;
  for (int32_t k = 1; k <= count; ++k) {
    if (auto problem = CheckInputIndex(k, items[k - 1], state)) return problem;
  }
  if (HasDuplicateInputs(state.InputIndex, state.InputCount)) return kDuplicateInputsMessage;
  return std::nullopt;
}

}  // namespace

int RunMulti(const Args& args) {
  MultiArgs opts;
  if (auto problem = ParseMultiArgs(args, opts)) return UsageError(*problem);
  const std::string reportFile = InDir(opts.outDir, kMultiReportFile);
  const std::string tableFile = InDir(opts.outDir, kMultiTableFile);
  MultiState state;
  try {
    state.DataFileName = opts.file;
    if (RefuseInvalidDataFile(state.DataFileName, state.FileCheckCode)) return 1;
    ReadTable(state.DataFileName, state.RowCount, state.ParamCount, state.DataTable);

    if (auto problem = CheckSelection(opts, state)) {
      std::cout << *problem << "\n";
      return 1;
    }
    SelectColumns(state.DataTable, state.RowCount, state.InputCount, state.OutputIndex,
                  state.InputIndex, state.WorkMatrix, state.OutputColumn);
    FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
                state.Coefficients, state.ResidualSumSquares, reportFile, tableFile);
    PrintTextFile(reportFile);
    PrintTextFile(tableFile);
    if (opts.stats) {
      PrintStatistics(ComputeMultiStatistics(state));
    }
    return 0;
  } catch (const RunError& e) {
    std::cout.flush();
    return ReportRunError(e);
  }
}
