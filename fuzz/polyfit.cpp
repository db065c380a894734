// SPDX-License-Identifier: GPL-3.0-or-later
// ReadPoints on any bytes, then FitPolynomial at every degree 1 .. 5 on what
// was loaded. The load must agree with the reader model; each fit either
// completes with two well-formed files that say what the state holds, or
// ends with an arithmetic error leaving only complete lines behind; and no
// file may stay open.
#include <cstdio>

#include "fuzz/fuzzsupport.h"
#include "fuzz/polyfiles.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/readpoints.h"

namespace {

const char kFile[] = "points.txt";

bool AllowedLoadError(const RunError& e) {
  return IsIoError(e, 106) || IsIoError(e, 100) || IsRangeError(e) ||
         dynamic_cast<const OverflowError*>(&e);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  WriteFileBytes(kFile, data, size);
  const int freeDescriptor = LowestFreeDescriptor();
  PolyState s;
  const bool loaded = Completes(
      "ReadPoints", [&] { ReadPoints(kFile, s.PointCount, s.XData, s.YData, s.XText, s.YText); },
      AllowedLoadError);
  CheckPointLoad(std::string(reinterpret_cast<const char*>(data), size), loaded, s);
  Require(LowestFreeDescriptor() == freeDescriptor, "ReadPoints left its file open");
  if (!loaded) return 0;
  for (int32_t m = 1; m <= 5; ++m) {
    std::remove(kPolyReportFile);
    std::remove(kPolyTableFile);
    const PolyState before = s;
    const bool fitted = Completes(
        "FitPolynomial",
        [&] {
          FitPolynomial(s, m, s.PointCount, s.XData, s.YData, kPolyReportFile, kPolyTableFile);
        },
        IsArithmeticError);
    Require(s.XData == before.XData && s.YData == before.YData && s.PointCount == before.PointCount,
            "FitPolynomial changed the points");
    CheckPolyFiles(s, m, fitted);
    Require(LowestFreeDescriptor() == freeDescriptor, "FitPolynomial left a file open");
  }
  return 0;
}
