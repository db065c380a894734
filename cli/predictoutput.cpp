// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/predictoutput.h"

#include <chrono>
#include <iostream>

#include "cli/plaintext.h"
#include "polyreg/core/degreerequest.h"

namespace {

constexpr std::chrono::seconds kProgressEvery{2};

void PrintIntervalLines(const FitGoodness& fit) {
  const IntervalBasis basis = BasisOf(fit);
  PrintNameValue("confidence_level", StatisticText(kConfidenceLevel));
  PrintNameValue("t_quantile", StatisticText(fit.TQuantile));
  PrintNameValue("standard_error", StatisticText(fit.StandardError));
  PrintNameValue("residual_df", std::to_string(fit.ResidualDegreesOfFreedom()));
  PrintNameValue("interval_basis", IntervalBasisName(basis));
  if (const std::string note = IntervalBasisText(basis); !note.empty()) {
    PrintNameValue("interval_note", note);
  }
}

void PrintRanges(const PredictedInputs& inputs) {
  for (size_t j = 0; j < inputs.Names.size(); ++j) {
    PrintNameValue(inputs.Names[j] + "_min", StatisticText(inputs.Ranges[j].Low));
    PrintNameValue(inputs.Names[j] + "_max", StatisticText(inputs.Ranges[j].High));
  }
}

const char* StatusName(const InverseReading& reading, const InverseSolution* s) {
  switch (reading.Outcome) {
    case InverseOutcome::ConstantCurve:
      return "constant_curve";
    case InverseOutcome::NoneInRange:
      return "none_in_range";
    case InverseOutcome::Found:
      break;
  }
  return s->Flat ? "flat" : "found";
}

// An end of the interval of x: absent where it is open, and absent (not
// open) where there is no interval at all.
struct End {
  Statistic value;
  bool open;
};
End LowerEnd(const InverseReading& r, const InverseSolution& s) {
  const bool defined = r.HasInterval();
  return {defined ? s.Lower : std::nullopt, defined && !s.Lower};
}
End UpperEnd(const InverseReading& r, const InverseSolution& s) {
  const bool defined = r.HasInterval();
  return {defined ? s.Upper : std::nullopt, defined && !s.Upper};
}

Json IntervalEnd(const std::optional<Interval>& interval, bool lower) {
  if (!interval) return nullptr;
  return JsonNumber(lower ? interval->Lower : interval->Upper);
}

}  // namespace

void PrintDegreeUsed(int32_t asked, int32_t used) {
  PrintNameValue("degree_asked", std::to_string(asked));
  PrintNameValue("degree", std::to_string(used));
  if (used != asked) PrintNameValue("degree_note", DegreeUsedNote(asked, used));
}

Json DegreeUsedJson(int32_t asked, int32_t used) {
  return {{"degree_asked", asked},
          {"degree", used},
          {"degree_note", used == asked ? Json(nullptr) : Json(DegreeUsedNote(asked, used))}};
}

RowProgress ProgressLines() {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now() + kProgressEvery;
  return [next](size_t done, size_t total) mutable {
    const auto now = Clock::now();
    if (now < next || done == total) return;
    next = now + kProgressEvery;
    std::cerr << "regfit: " << done << " of " << total << " rows predicted\n";
  };
}

void PrintForward(const FitGoodness& fit, const PredictedInputs& inputs,
                  const std::vector<ForwardRow>& rows) {
  PrintIntervalLines(fit);
  PrintRanges(inputs);
  std::cout << "\npredictions\n";
  std::vector<std::string> header = inputs.Names;
  header.insert(header.end(),
                {"fitted", "ci_lower", "ci_upper", "pi_lower", "pi_upper", "extrapolation"});
  PrintTableRow(header);
  for (const ForwardRow& row : rows) {
    std::vector<std::string> cells;
    cells.reserve(row.Inputs.size() + 6);
    for (long double v : row.Inputs) cells.push_back(StatisticText(v));
    const Prediction& p = row.Result;
    cells.push_back(StatisticText(p.Fitted));
    for (const std::optional<Interval>& interval : {p.Mean, p.NewValue}) {
      cells.push_back(interval ? StatisticText(interval->Lower) : "n/a");
      cells.push_back(interval ? StatisticText(interval->Upper) : "n/a");
    }
    cells.push_back(YesNo(row.Extrapolation));
    PrintTableRow(cells);
  }
  std::cout << "\n";
}

void PrintInverse(const FitGoodness& fit, InputRange range,
                  const std::vector<InverseReading>& readings) {
  PrintIntervalLines(fit);
  PrintRanges({{"x"}, {range}});
  std::cout << "\ninverse\n";
  PrintTableRow({"y", "replicates", "solutions", "x", "x_lower", "x_upper", "lower_open",
                 "upper_open", "status"});
  for (const InverseReading& r : readings) {
    const std::vector<std::string> lead = {StatisticText(r.Y), std::to_string(r.Replicates),
                                           std::to_string(r.Solutions.size())};
    if (r.Solutions.empty()) {
      std::vector<std::string> cells = lead;
      cells.insert(cells.end(), {"n/a", "n/a", "n/a", "no", "no", StatusName(r, nullptr)});
      PrintTableRow(cells);
    }
    for (const InverseSolution& s : r.Solutions) {
      const End lower = LowerEnd(r, s), upper = UpperEnd(r, s);
      std::vector<std::string> cells = lead;
      cells.insert(cells.end(),
                   {StatisticText(s.X), StatisticText(lower.value), StatisticText(upper.value),
                    YesNo(lower.open), YesNo(upper.open), StatusName(r, &s)});
      PrintTableRow(cells);
    }
  }
  std::cout << "\n";
}

Json IntervalsJson(const FitGoodness& fit) {
  const IntervalBasis basis = BasisOf(fit);
  const std::string note = IntervalBasisText(basis);
  return {{"confidence_level", JsonNumber(kConfidenceLevel)},
          {"t_quantile", JsonNumber(fit.TQuantile)},
          {"residual_standard_error", JsonNumber(fit.StandardError)},
          {"residual_df", fit.ResidualDegreesOfFreedom()},
          {"interval_basis", IntervalBasisName(basis)},
          {"interval_note", note.empty() ? Json(nullptr) : Json(note)}};
}

Json ForwardJson(const PredictedInputs& inputs, const std::vector<ForwardRow>& rows) {
  Json list = Json::array();
  for (const ForwardRow& row : rows) {
    Json item = Json::object();
    for (size_t j = 0; j < inputs.Names.size() && j < row.Inputs.size(); ++j) {
      item[inputs.Names[j]] = JsonNumber(row.Inputs[j]);
    }
    const Prediction& p = row.Result;
    item["fitted"] = JsonNumber(p.Fitted);
    item["ci_lower"] = IntervalEnd(p.Mean, true);
    item["ci_upper"] = IntervalEnd(p.Mean, false);
    item["pi_lower"] = IntervalEnd(p.NewValue, true);
    item["pi_upper"] = IntervalEnd(p.NewValue, false);
    item["extrapolation"] = row.Extrapolation;
    list.push_back(item);
  }
  Json ranges = Json::object();
  for (size_t j = 0; j < inputs.Names.size(); ++j) {
    ranges[inputs.Names[j]] = {{"min", JsonNumber(inputs.Ranges[j].Low)},
                               {"max", JsonNumber(inputs.Ranges[j].High)}};
  }
  return {{"data_range", ranges}, {"predictions", list}};
}

Json InverseJson(InputRange range, const std::vector<InverseReading>& readings) {
  Json list = Json::array();
  for (const InverseReading& r : readings) {
    Json solutions = Json::array();
    for (const InverseSolution& s : r.Solutions) {
      const End lower = LowerEnd(r, s), upper = UpperEnd(r, s);
      solutions.push_back({{"x", JsonNumber(s.X)},
                           {"x_lower", JsonNumber(lower.value)},
                           {"x_upper", JsonNumber(upper.value)},
                           {"lower_open", lower.open},
                           {"upper_open", upper.open},
                           {"status", StatusName(r, &s)}});
    }
    list.push_back({{"y", JsonNumber(r.Y)},
                    {"replicates", r.Replicates},
                    {"status", r.Solutions.empty() ? StatusName(r, nullptr) : "found"},
                    {"solutions", solutions}});
  }
  return {
      {"data_range", {{"x", {{"min", JsonNumber(range.Low)}, {"max", JsonNumber(range.High)}}}}},
      {"inverse", list}};
}
