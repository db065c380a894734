// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/polyfiles.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzzsupport.h"
#include "fuzz/numberfields.h"
#include "fuzz/readermodel.h"
#include "polyreg/core/resulttable.h"

namespace {

struct ModelLoad {
  enum { Loaded, InvalidNumber, RangeError, OutOfRange, Empty } outcome = Loaded;
  int count = 0;
  long double x[101] = {};
  long double y[101] = {};
};

// The point-file rules on the model reader; an invalid number is reported
// once its line has been skipped; lines of blanks hold no point, and a file
// without a point is refused.
ModelLoad LoadModel(const std::string& text) {
  ReaderModel f(text);
  ModelLoad load;
  int i = 0;
  for (f.SkipBlankLines(); !f.AtEnd(); f.SkipBlankLines()) {
    if (++i > 100) {
      load.outcome = ModelLoad::RangeError;
      return load;
    }
    for (long double* slot : {&load.x[i], &load.y[i]}) {
      const ModelNumber n = f.ReadReal();
      if (n.kind == ModelNumber::OutOfRange) {
        load.outcome = ModelLoad::OutOfRange;
        return load;
      }
      if (n.kind == ModelNumber::Invalid) {
        load.outcome = ModelLoad::InvalidNumber;
        break;
      }
      *slot = n.value;
    }
    f.SkipLine();
    if (load.outcome != ModelLoad::Loaded) return load;
  }
  if (i == 0) load.outcome = ModelLoad::Empty;
  load.count = i;
  return load;
}

const std::string kStars(41, '*');
const std::string kDegreeText = "Gradul polinomului de regresie = ";
const std::string kDeviationText = "Abaterea standard = ";

int32_t ReportedDegree(const PolyState& s, int32_t m) {
  int32_t g = 1;
  for (int32_t k = 2; k <= m; ++k)
    if (s.ResidualSum[k] < s.ResidualSum[g]) g = k;
  return g;
}

void CheckReport(const std::vector<std::string>& l, const PolyState& s, int32_t g) {
  Require(l.size() == 11 + static_cast<size_t>(g), "reg1_dat.dat: not 11 + g lines");
  Require(l[0].empty() && l[1] == kDegreeText + std::to_string(g) && l[2].empty(),
          "reg1_dat.dat: wrong degree lines");
  Require(l[3].starts_with(kDeviationText) && IsRealField(l[3].substr(kDeviationText.size()), 8) &&
              l[3][kDeviationText.size()] == ' ',
          "reg1_dat.dat: wrong standard deviation line");
  const long double sigma = std::sqrt(s.ResidualSum[g] / (s.PointCount - 1.0L));
  Require(CloseTo(FieldValue(l[3].substr(kDeviationText.size())), sigma, 8),
          "reg1_dat.dat: the standard deviation is not that of the residual sum");
  Require(l[4].empty() && l[5] == kStars && l[6].empty() && l[7].empty(),
          "reg1_dat.dat: wrong rule lines");
  for (int32_t j = 0; j <= g; ++j) {
    const std::string head = "          a" + std::to_string(j) + " = ";
    const std::string& line = l[8 + j];
    Require(line.starts_with(head) && IsRealField(line.substr(head.size()), 8),
            "reg1_dat.dat: wrong coefficient line " + line);
    Require(CloseTo(FieldValue(line.substr(head.size())), s.CoefTable(g, j + 1), 8),
            "reg1_dat.dat: coefficient differs from the state " + line);
  }
  Require(l[9 + g].empty() && l[10 + g] == kStars, "reg1_dat.dat: wrong closing lines");
}

// x, 5 blanks, y, 6 blanks, Yc, 11 blanks, the deviation in fixed format
// 8:2, or "-" in its width for a y of 0.
void CheckTableLine(const std::string& line, long double x, long double y) {
  Require(line.size() >= 78, "reg2_dat.dat: short line " + line);
  const std::string deviation = line.substr(70);
  Require(IsRealField(line.substr(0, 16), 8) && line.compare(16, 5, "     ") == 0 &&
              IsRealField(line.substr(21, 16), 8) && line.compare(37, 6, "      ") == 0 &&
              IsRealField(line.substr(43, 16), 8) &&
              line.compare(59, 11, std::string(11, ' ')) == 0 &&
              (y == 0 ? deviation == "       -" : IsFixedField(deviation, 8, 2)),
          "reg2_dat.dat: malformed line " + line);
  Require(CloseTo(FieldValue(line.substr(0, 16)), x, 8) &&
              CloseTo(FieldValue(line.substr(21, 16)), y, 8),
          "reg2_dat.dat: x or y differs from the point " + line);
}

void CheckTable(const std::vector<std::string>& lines, const PolyState& s) {
  for (size_t i = 0; i < lines.size(); ++i)
    CheckTableLine(lines[i], s.XData[int(i + 1)], s.YData[int(i + 1)]);
}

void CheckReadBack(const PolyState& s) {
  PolyState back;
  int32_t count = -1;
  Completes(
      "ReadResultTable",
      [&] {
        ReadResultTable(kPolyTableFile, count, back.TabX, back.TabY, back.TabYc, back.TabDev);
      },
      [](const RunError&) { return false; });
  Require(count == s.PointCount, "ReadResultTable: wrong count");
  for (int32_t i = 1; i <= count; ++i)
    Require(CloseTo(back.TabX[i], s.XData[i], 8) && CloseTo(back.TabY[i], s.YData[i], 8),
            "ReadResultTable: a value differs");
}

}  // namespace

void CheckPolyFiles(const PolyState& s, int32_t m, bool fitted) {
  const bool hasReport = std::filesystem::exists(kPolyReportFile);
  const bool hasTable = std::filesystem::exists(kPolyTableFile);
  const int32_t g = ReportedDegree(s, m);
  if (fitted) {
    Require(hasReport && hasTable, "a completed fit left a file missing");
    CheckReport(ReadCrLfLines(kPolyReportFile), s, g);
    const std::vector<std::string> table = ReadCrLfLines(kPolyTableFile);
    Require(table.size() == size_t(s.PointCount), "reg2_dat.dat: not one line per point");
    CheckTable(table, s);
    CheckReadBack(s);
    return;
  }
  // The report is complete before the table is begun; a single point stops
  // the report after its first three lines.
  if (hasReport) {
    const std::vector<std::string> report = ReadCrLfLines(kPolyReportFile);
    if (hasTable || report.size() != 3) {
      CheckReport(report, s, g);
    } else {
      Require(s.PointCount == 1 && report[0].empty() &&
                  report[1] == kDegreeText + std::to_string(g) && report[2].empty(),
              "reg1_dat.dat: a report cut short other than by a single point");
    }
  }
  Require(!hasTable || hasReport, "a table without a report");
  if (hasTable) {
    const std::vector<std::string> table = ReadCrLfLines(kPolyTableFile);
    Require(table.size() < size_t(s.PointCount), "a failed fit wrote every table line");
    CheckTable(table, s);
  }
}

void CheckPointLoad(const std::string& text, bool loaded, const PolyState& s) {
  const ModelLoad model = LoadModel(text);
  if (model.outcome == ModelLoad::OutOfRange) return;  // overflow or a value at the edge
  Require(loaded == (model.outcome == ModelLoad::Loaded), "ReadPoints: wrong outcome");
  Require(s.PointCount == (loaded ? model.count : 0), "ReadPoints: wrong point count");
  const int stored = loaded ? model.count : 0;
  for (int i = 1; i <= stored; ++i)
    Require(SameNumber(s.XData[i], model.x[i]) && SameNumber(s.YData[i], model.y[i]),
            "ReadPoints: a point was read wrongly");
}
