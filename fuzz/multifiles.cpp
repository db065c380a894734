// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/multifiles.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzzsupport.h"
#include "fuzz/numberfields.h"
#include "fuzz/readermodel.h"

namespace {

const std::string kTitle = " CALCULUL POLINOMULUI DE REGRESIE  ";
const std::string kDeviationText = "Abaterea standard = ";
const std::string kRule = "     " + std::string(49, '*');
const std::string kCoefficientsTitle = "             Coeficientii polinomului de regresie";
const std::string kHeading = "Nr." + std::string(7, ' ') + "Y" + std::string(26, ' ') + "Yc" +
                             std::string(18, ' ') + "Abatere %";
constexpr int kRowsPerGroup = 22;

// A cell holds the value rounded to a double (the reader's last bits may
// round the other way; below the normal range digits are lost).
bool SameDouble(double got, long double expected) {
  if (std::fabs(expected) < 1e-300L) return std::fabs(got) < 1e-299;
  return std::fabs(got - expected) <= 3e-16L * std::fabs(expected);
}

void CheckReport(const std::vector<std::string>& l, const MultiState& s) {
  const int p = s.InputCount;
  Require(l.size() == 8 + static_cast<size_t>(p), "regdat1.dat: not 8 + p lines");
  Require(l[0] == kTitle && l[1].empty(), "regdat1.dat: wrong title lines");
  Require(l[2].starts_with(kDeviationText) && IsRealField(l[2].substr(kDeviationText.size()), 15) &&
              l[2][kDeviationText.size()] == ' ',
          "regdat1.dat: wrong standard deviation line");
  const long double sigma = std::sqrt(s.ResidualSumSquares / (s.RowCount - 1.0L));
  Require(CloseTo(FieldValue(l[2].substr(kDeviationText.size())), sigma, 15),
          "regdat1.dat: the standard deviation is not that of the residual sum");
  Require(l[3] == kRule && l[4] == kCoefficientsTitle && l[5].empty(),
          "regdat1.dat: wrong heading lines");
  for (int k = 0; k <= p; ++k) {
    const std::string head = "          a" + std::to_string(k) + " = ";
    const std::string& line = l[6 + k];
    Require(line.starts_with(head) && IsRealField(line.substr(head.size()), 15),
            "regdat1.dat: wrong coefficient line " + line);
    Require(CloseTo(FieldValue(line.substr(head.size())), s.Coefficients[k + 1], 15),
            "regdat1.dat: coefficient differs from the state " + line);
  }
  Require(l[7 + p] == kRule, "regdat1.dat: wrong closing rule");
}

// j, 3 blanks, y, 4 blanks, Yc, 4 blanks, the deviation in fixed format
// 6:2, or "-" in its width for a y of 0.
void CheckRow(const std::string& line, int j, double y) {
  const std::string number = std::to_string(j) + "   ";
  const size_t at = number.size();
  Require(line.starts_with(number) && line.size() >= at + 42, "regdat2.dat: wrong row " + line);
  const std::string deviation = line.substr(at + 36);
  Require(IsRealField(line.substr(at, 14), 6) && line.compare(at + 14, 4, "    ") == 0 &&
              IsRealField(line.substr(at + 18, 14), 6) && line.compare(at + 32, 4, "    ") == 0 &&
              (y == 0 ? deviation == "     -" : IsFixedField(deviation, 6, 2)),
          "regdat2.dat: malformed row " + line);
  Require(CloseTo(FieldValue(line.substr(at, 14)), y, 6), "regdat2.dat: y differs " + line);
}

// Checks the lines after the heading; returns the number of rows seen.
int CheckBody(const std::vector<std::string>& l, const MultiState& s, bool complete) {
  size_t k = 3;
  int j = 0;
  while (k < l.size() && j < s.RowCount && !l[k].starts_with("*")) {
    ++j;
    CheckRow(l[k++], j, s.OutputColumn[j]);
    if (j % kRowsPerGroup == 0 && (complete || k < l.size())) {
      Require(k < l.size() && l[k] == std::string(34, '*'), "regdat2.dat: missing short rule");
      ++k;
    }
  }
  if (complete) {
    Require(k + 1 == l.size() && l[k] == std::string(61, '*'), "regdat2.dat: wrong closing rule");
  } else {
    Require(k == l.size(), "regdat2.dat: lines after the last row of a failed fit");
  }
  return j;
}

void CheckTable(const std::vector<std::string>& l, const MultiState& s, bool complete) {
  Require(l.size() >= 3 && l[0] == kHeading && l[1] == "crt." && l[2] == std::string(61, '*'),
          "regdat2.dat: wrong heading");
  const int rows = CheckBody(l, s, complete);
  if (complete) {
    Require(rows == s.RowCount, "regdat2.dat: not one row per determination");
    const int lines = 4 + s.RowCount + s.RowCount / kRowsPerGroup;
    Require(l.size() == static_cast<size_t>(lines), "regdat2.dat: wrong line count");
  } else {
    Require(rows < s.RowCount, "regdat2.dat: a failed fit wrote every row");
  }
}

}  // namespace

void CheckMultiFiles(const MultiState& s, bool fitted) {
  const bool hasReport = std::filesystem::exists(kMultiReportFile);
  const bool hasTable = std::filesystem::exists(kMultiTableFile);
  if (fitted) {
    Require(hasReport && hasTable, "a completed fit left a file missing");
    CheckReport(ReadCrLfLines(kMultiReportFile), s);
    CheckTable(ReadCrLfLines(kMultiTableFile), s, true);
    return;
  }
  // The report is complete before the table is begun; a single
  // determination stops the report after its title and empty line.
  if (hasReport) {
    const std::vector<std::string> report = ReadCrLfLines(kMultiReportFile);
    if (hasTable || report.size() != 2) {
      CheckReport(report, s);
    } else {
      Require(s.RowCount == 1 && report[0] == kTitle && report[1].empty(),
              "regdat1.dat: a report cut short other than by a single determination");
    }
  }
  Require(!hasTable || hasReport, "a table without a report");
  if (hasTable) CheckTable(ReadCrLfLines(kMultiTableFile), s, false);
}

bool CheckTableLoad(const std::string& text, bool loaded, const MultiState& s) {
  ReaderModel f(text);
  int params = 0;
  f.SkipBlankLines();
  while (!f.AtLineEnd()) {
    ++params;
    const ModelNumber n = f.ReadReal();
    if (n.kind == ModelNumber::OutOfRange) return false;
    if (n.kind == ModelNumber::Invalid) {
      Require(!loaded && s.ParamCount == 0, "ReadTable: an invalid first line was accepted");
      return true;
    }
  }
  if (params == 0) {
    Require(!loaded && s.ParamCount == 0, "ReadTable: a table without numbers was accepted");
    return true;
  }
  Require(s.ParamCount == params, "ReadTable: wrong parameter count");
  ReaderModel g(text);
  int r = 0;
  for (g.SkipBlankLines(); !g.AtEnd(); g.SkipBlankLines()) {
    ++r;
    for (int c = 1; c <= params; ++c) {
      const bool outside = r > kMaxRows || c > kMaxParams;
      const ModelNumber n = g.ReadReal();
      if (n.kind == ModelNumber::OutOfRange || std::fabs(n.value) > DBL_MAX / 2) return false;
      if (outside && n.kind == ModelNumber::Invalid) return false;
      if (outside || n.kind == ModelNumber::Invalid) {
        Require(!loaded && s.RowCount == 0, "ReadTable: a failing table was accepted");
        return true;
      }
      Require(SameDouble(s.DataTable(r, c), n.value), "ReadTable: a value was read wrongly");
    }
    g.SkipLine();
  }
  Require(loaded && s.RowCount == r, "ReadTable: wrong row count");
  return true;
}
