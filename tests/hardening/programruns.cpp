// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/programruns.h"

#include <fstream>

namespace {

void WriteData(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary) << content;
}

}  // namespace

void PolyRun::Load() {
  WriteData("points.txt", kGoodPoints);
  LoadPoints(state_, "points.txt");
}

bool PolyRun::SameAsSnapshot() const {
  const PolyState& a = state_;
  const PolyState& b = snapshot_;
  return a.XData == b.XData && a.YData == b.YData && a.TabX == b.TabX && a.TabY == b.TabY &&
         a.TabYc == b.TabYc && a.TabDev == b.TabDev && a.Coef == b.Coef &&
         a.ResidualSum == b.ResidualSum && a.PointCount == b.PointCount &&
         a.PolyDegree == b.PolyDegree && a.CoefTable == b.CoefTable && a.FitYc == b.FitYc &&
         a.FitDev == b.FitDev;
}

void MultiRun::Load() {
  WriteData("table.txt", kGoodTable);
  LoadTable(state_, "table.txt");
}

bool MultiRun::SameAsSnapshot() const {
  const MultiState& a = state_;
  const MultiState& b = snapshot_;
  return a.OutputColumn == b.OutputColumn && a.Coefficients == b.Coefficients &&
         a.RowCount == b.RowCount && a.ParamCount == b.ParamCount && a.InputCount == b.InputCount &&
         a.OutputIndex == b.OutputIndex && a.DataTable == b.DataTable &&
         a.WorkMatrix == b.WorkMatrix && a.InputIndex == b.InputIndex &&
         a.ResidualSumSquares == b.ResidualSumSquares;
}
