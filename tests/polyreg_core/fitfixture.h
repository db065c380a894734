// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of FitPolynomial on points given in the test, in a scratch folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "polyreg/core/fitpolynomial.h"
#include "tests/support/scratchfolder.h"

class FitTest : public ScratchFolderTest {
 public:
  using Points = std::vector<std::pair<long double, long double>>;

 protected:
  void SetPoints(const Points& points) {
    state.PointCount = static_cast<int>(points.size());
    for (int i = 1; i <= state.PointCount; ++i) {
      state.XData[i] = points[i - 1].first;
      state.YData[i] = points[i - 1].second;
    }
  }
  void Fit(const Points& points, int m) {
    SetPoints(points);
    state.PolyDegree = m;
    FitPolynomial(state, m, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                  "reg2_dat.dat");
  }
  std::string Report() { return ReadFile("reg1_dat.dat"); }
  std::string Table() { return ReadFile("reg2_dat.dat"); }

  // One table line from its four fields as they are written.
  static std::string TableLine(const std::string& x, const std::string& y, const std::string& yc,
                               const std::string& dev) {
    return x + "     " + y + "      " + yc + "           " + dev + "\r\n";
  }

  static inline const std::string kStars = std::string(41, '*');
  PolyState state;
};
