// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/fitstatistics.h"

#include <cmath>
#include <cstdint>

#include "shared/fit/fitprecision.h"
#include "shared/numbers/exactnumber.h"
#include "shared/numbers/numberformats.h"

namespace {

// The significant digits of the report's coefficients (default real format).
constexpr int32_t kReportDigits = 15;

// The token of a table cell; none for a parameter outside the table, as of
// a working matrix filled without one.
const std::string& CellToken(const MultiState& state, int32_t row, int32_t parameter) {
  static const std::string none;
  if (parameter < 1 || parameter > state.ParamCount || row > state.RowCount) return none;
  return state.DataText(row, parameter);
}

// Visits the text and the stored value of each cell of the design, which
// decide its exact values: each row's inputs, then its output. Stops at the
// first visit that returns false.
template <typename Visit>
bool ForEachCell(const MultiState& state, Visit visit) {
  for (int32_t i = 1; i <= state.RowCount; ++i) {
    for (int32_t j = 1; j <= state.InputCount; ++j) {
      if (!visit(CellToken(state, i, state.InputIndex[j]), state.WorkMatrix(j, i))) return false;
    }
    if (!visit(CellToken(state, i, state.OutputIndex), state.OutputColumn[i])) return false;
  }
  return true;
}

struct DesignCells {
  int32_t Rows = 0;
  int32_t Inputs = 0;
  std::vector<std::string> Tokens;
  std::vector<double> Values;
};

DesignCells CellsOf(const MultiState& state) {
  DesignCells cells{state.RowCount, state.InputCount, {}, {}};
  ForEachCell(state, [&](const std::string& token, double value) {
    cells.Tokens.push_back(token);
    cells.Values.push_back(value);
    return true;
  });
  return cells;
}

bool CellsHold(const DesignCells& cells, const MultiState& state) {
  if (cells.Rows != state.RowCount || cells.Inputs != state.InputCount) return false;
  size_t c = 0;
  return ForEachCell(state, [&](const std::string& token, double value) {
    const bool same = cells.Tokens[c] == token && cells.Values[c] == value;
    ++c;
    return same;
  });
}

// Column 0 the constant, column j input j of the working matrix, as the
// fit used them (doubles) and exactly as the table file writes them.
LeastSquaresDesign ExactDesign(const MultiState& state) {
  LeastSquaresDesign d;
  d.rows = state.RowCount;
  d.cols = state.InputCount + 1;
  d.printedDigits = kReportDigits;
  for (int32_t i = 1; i <= d.rows; ++i) {
    d.x.push_back(1);
    for (int32_t j = 1; j <= state.InputCount; ++j) d.x.push_back(state.WorkMatrix(j, i));
    d.y.push_back(state.OutputColumn[i]);
  }
  size_t c = 0;
  ForEachCell(state, [&](const std::string& token, double value) {
    if (c % d.cols == 0) d.exactX.push_back(1);
    const mpq_class exact = ExactDataValue(token, value);
    (c % d.cols == static_cast<size_t>(d.cols - 1) ? d.exactY : d.exactX).push_back(exact);
    ++c;
    return true;
  });
  return d;
}

// The counts and the report's coefficients, as it prints them too: all that
// the comparison with the exact solution reads of a design.
LeastSquaresDesign ReportDesign(const MultiState& state) {
  LeastSquaresDesign d;
  d.rows = state.RowCount;
  d.cols = state.InputCount + 1;
  d.printedDigits = kReportDigits;
  for (int32_t j = 1; j <= d.cols; ++j) d.b.push_back(state.Coefficients[j]);
  for (long double c : d.b) {
    if (!std::isfinite(c)) {
      d.printedB.clear();
      break;
    }
    d.printedB.push_back(ExactWrittenValue(FormatReal(c)).value());
  }
  return d;
}

}  // namespace

// Reading 64-character numbers exactly costs as much as eliminating them:
// the design with its exact values is kept with the elimination, and with
// the cells it came from, to know when it still holds.
struct SelectionElimination {
  DesignCells Cells;
  LeastSquaresDesign Design;
  std::shared_ptr<ExactLeastSquares> Exact;
};

namespace {

// The model choice's elimination when it was made of the same cells; none
// when the selection or the table has changed since.
const SelectionElimination* KeptElimination(const MultiState& state) {
  const SelectionElimination* kept = state.Elimination.get();
  return kept != nullptr && CellsHold(kept->Cells, state) ? kept : nullptr;
}

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// Why the fit cannot be estimated, from its rank and first dependent column.
std::string DegenerateReason(const FitGoodness& fit, const std::vector<std::string>& names) {
  if (fit.Observations < fit.Parameters) {
    return "Sunt doar " + std::to_string(fit.Observations) + " determinari pentru " +
           std::to_string(fit.Parameters) + " coeficienti (" + std::to_string(fit.Parameters - 1) +
           " intrari si termenul liber).";
  }
  if (!fit.Dependency || fit.Dependency->Column < 1) return {};
  const ExactDependency& d = *fit.Dependency;
  const std::string input = "Intrarea " + names.at(d.Column - 1);
  std::vector<std::string> others;
  bool equal = d.Combination[0] == 0;
  for (int32_t j = 1; j < d.Column; ++j) {
    if (d.Combination[j] == 0) continue;
    others.push_back(names.at(j - 1));
    equal = equal && d.Combination[j] == 1;
  }
  if (others.empty()) {
    return input + (d.Combination[0] == 0 ? " are numai zerouri." : " este constanta.");
  }
  if (others.size() == 1 && equal) {
    return others.front() + " si " + names.at(d.Column - 1) + " sunt egale.";
  }
  return input + " este o combinatie liniara exacta a " +
         (others.size() == 1 ? "intrarii " : "intrarilor ") + NameList(others) + ".";
}

// "x2 (parametrul 3)", or with the column's name "Temperatura (x2, parametrul 3)".
std::string InputName(size_t input, int32_t parameter,
                      const std::vector<std::string>& columnNames) {
  const std::string x = "x" + std::to_string(input);
  const std::string p = "parametrul " + std::to_string(parameter);
  const auto column = static_cast<size_t>(parameter - 1);
  return column < columnNames.size() ? columnNames[column] + " (" + x + ", " + p + ")"
                                     : x + " (" + p + ")";
}

}  // namespace

MultiFitStatistics ComputeExactMultiStatistics(const MultiState& state) {
  const SelectionElimination* kept = KeptElimination(state);
  MultiFitStatistics fit =
      kept != nullptr ? EvaluateFit(kept->Design, kept->Exact) : EvaluateFit(ExactDesign(state));
  if (!fit.Estimable())
    fit.DegenerateReason = DegenerateReason(fit, InputNames(InputParameters(state)));
  return fit;
}

void CompareWithReport(MultiFitStatistics& fit, const MultiState& state) {
  if (!fit.Exact) return;
  fit.Precision = ComparePrecision(ReportDesign(state), *fit.Exact, fit.VarianceInflation);
}

MultiFitStatistics ComputeMultiStatistics(const MultiState& state) {
  MultiFitStatistics fit = ComputeExactMultiStatistics(state);
  CompareWithReport(fit, state);
  return fit;
}

std::optional<std::string> SelectionProblem(MultiState& state) {
  state.Elimination.reset();
  for (int32_t j = 1; j <= state.InputCount; ++j) {
    if (state.InputIndex[j] == state.OutputIndex) {
      return "Parametrul " + std::to_string(state.OutputIndex) +
             " este iesirea si nu poate fi si intrare.";
    }
  }
  // The rank alone decides; the statistics wait until something shows them.
  auto kept = std::make_shared<SelectionElimination>();
  kept->Design = ExactDesign(state);
  const FitGoodness fit = EvaluateRank(kept->Design, &kept->Exact);
  kept->Cells = CellsOf(state);
  state.Elimination = std::move(kept);
  if (fit.Estimable()) return std::nullopt;
  return DegenerateReason(fit, InputNames(InputParameters(state)));
}

std::optional<std::string> InputCountProblem(int32_t inputCount, int32_t paramCount) {
  if (inputCount <= paramCount - 1) return std::nullopt;
  return "Tabelul are " + std::to_string(paramCount) + " parametri, unul fiind iesirea: cel mult " +
         std::to_string(paramCount - 1) + " pot fi intrari.";
}

std::vector<int32_t> InputParameters(const MultiState& state) {
  std::vector<int32_t> parameters;
  for (int32_t i = 1; i <= state.InputCount; ++i) parameters.push_back(state.InputIndex[i]);
  return parameters;
}

std::vector<std::string> InputNames(const std::vector<int32_t>& parameters,
                                    const std::vector<std::string>& columnNames) {
  std::vector<std::string> names;
  names.reserve(parameters.size());
  for (size_t i = 0; i < parameters.size(); ++i) {
    names.push_back(InputName(i + 1, parameters[i], columnNames));
  }
  return names;
}
