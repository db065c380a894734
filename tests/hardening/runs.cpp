// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/runs.h"

#include "multireg/core/fitmultiple.h"
#include "multireg/core/loadtablefile.h"
#include "multireg/core/selectcolumns.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/loadpointfile.h"
#include "polyreg/core/resulttable.h"

void LoadPoints(PolyState& s, const std::string& fileName) {
  LoadPointFile(fileName, s);
}

void RunPolyFit(PolyState& s, int m) {
  s.PolyDegree = m;
  FitPolynomial(s, s.PolyDegree, s.PointCount, s.XData, s.YData, kPolyReportFile, kPolyTableFile);
  ReadResultTable(kPolyTableFile, s.PointCount, s.TabX, s.TabY, s.TabYc, s.TabDev);
}

void LoadTable(MultiState& s, const std::string& fileName) {
  LoadTableFile(fileName, s);
}

void RunMultiFit(MultiState& s) {
  if (s.ParamCount >= 3) {
    s.OutputIndex = 2;
    s.InputCount = 2;
    s.InputIndex[1] = 1;
    s.InputIndex[2] = 3;
  } else {
    s.OutputIndex = s.ParamCount;
    s.InputCount = 1;
    s.InputIndex[1] = 1;
  }
  SelectColumns(s.DataTable, s.RowCount, s.InputCount, s.OutputIndex, s.InputIndex, s.WorkMatrix,
                s.OutputColumn);
  FitMultiple(s.InputCount, s.RowCount, s.WorkMatrix, s.OutputColumn, s.Coefficients,
              s.ResidualSumSquares, kMultiReportFile, kMultiTableFile);
}
