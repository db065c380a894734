// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/calibrationtable.h"

#include "shared/present/statisticstables.h"

namespace {

std::string Cell(long double v, char separator) {
  return StatisticCell(v, separator);
}

std::string RangeText(InputRange range, char separator) {
  return "[" + Cell(range.Low, separator) + "; " + Cell(range.High, separator) + "]";
}

std::vector<std::string> SolutionCells(const InverseReading& reading, const InverseSolution& s,
                                       InputRange range, char separator) {
  std::vector<std::string> cells = {Cell(s.X, separator)};
  if (!reading.HasInterval()) {
    cells.insert(cells.end(), {"-", "-"});
    return cells;
  }
  cells.push_back(s.Lower ? Cell(*s.Lower, separator) : "< " + Cell(range.Low, separator));
  cells.push_back(s.Upper ? Cell(*s.Upper, separator) : "> " + Cell(range.High, separator));
  return cells;
}

}  // namespace

std::string InverseRemark(const InverseReading& reading, const InverseSolution* solution,
                          InputRange range, char separator) {
  switch (reading.Outcome) {
    case InverseOutcome::ConstantCurve:
      return "Curba ajustata este constanta: nu se poate citi x";
    case InverseOutcome::NoneInRange:
      return "Curba nu atinge acest y in domeniul datelor " + RangeText(range, separator);
    case InverseOutcome::Found:
      break;
  }
  std::string remark;
  if (reading.Solutions.size() > 1) {
    remark = "Una din " + std::to_string(reading.Solutions.size()) + " valori x cu acest y";
  }
  auto add = [&remark](const std::string& text) { remark += (remark.empty() ? "" : "; ") + text; };
  if (solution->Flat) add("curba este plata la acest y (panta zero)");
  if (reading.HasInterval() && (!solution->Lower || !solution->Upper)) {
    add("intervalul nu se inchide in domeniul datelor " + RangeText(range, separator));
  }
  return remark;
}

TextTable InverseTable(const std::vector<InverseReading>& readings, InputRange range,
                       char separator) {
  TextTable table{"Citire inversa (calibrare)",
                  {"y masurat", "k", "x", "x 95% inferior", "x 95% superior", "Observatie"},
                  {}};
  for (const InverseReading& reading : readings) {
    const std::vector<std::string> lead = {Cell(reading.Y, separator),
                                           std::to_string(reading.Replicates)};
    if (reading.Solutions.empty()) {
      std::vector<std::string> cells = lead;
      cells.insert(cells.end(), {"-", "-", "-", InverseRemark(reading, nullptr, range, separator)});
      table.Rows.push_back(cells);
      continue;
    }
    for (const InverseSolution& s : reading.Solutions) {
      std::vector<std::string> cells = lead;
      for (const std::string& cell : SolutionCells(reading, s, range, separator)) {
        cells.push_back(cell);
      }
      cells.push_back(InverseRemark(reading, &s, range, separator));
      table.Rows.push_back(cells);
    }
  }
  return table;
}
