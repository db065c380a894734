// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/resulttable.h"

#include "shared/numbers/numberformats.h"
#include "tests/polyreg_core/fitfixture.h"

namespace {

class ResultTableTest : public FitTest {
 protected:
  void ReadBack(const std::string& name = "reg2_dat.dat") {
    ReadResultTable(name, state.PointCount, state.TabX, state.TabY, state.TabYc, state.TabDev);
  }
};

TEST_F(ResultTableTest, ReadsBackTheTableJustWritten) {
  Fit({{0, 1}, {1, 4}, {2, 5}, {3, 8}}, 1);
  state.PointCount = 0;
  ReadBack();
  ASSERT_EQ(state.PointCount, 4);
  EXPECT_EQ(state.TabX[4], 3);
  EXPECT_EQ(state.TabY[2], 4);
  EXPECT_EQ(FormatGeneral(state.TabYc[2]), "3.4");
  EXPECT_EQ(state.TabDev[1], -20);
  EXPECT_EQ(state.TabDev[4], 2.5L);
}

// The values carry the 8 digits of the text, not the values of the fit.
TEST_F(ResultTableTest, ValuesHaveThePrecisionOfTheText) {
  Fit({{1.0L / 3, 1}, {1, 2}, {2, 3}}, 1);
  ReadBack();
  EXPECT_EQ(FormatGeneral(state.TabX[1]), "0.33333333");
  EXPECT_NE(state.TabX[1], 1.0L / 3);
}

TEST_F(ResultTableTest, ErrorsOfTheFile) {
  state.PointCount = 5;
  EXPECT_THROW(ReadBack("absent.dat"), InputOutputError);
  WriteFile("bad.dat", "1 2 3 4\r\n1 2 x 4\r\n");
  try {
    ReadBack("bad.dat");
    FAIL() << "no error";
  } catch (const InputOutputError& e) {
    EXPECT_STREQ(e.what(), "Invalid numeric input");
  }
  EXPECT_EQ(state.TabDev[1], 4);
  std::string lines;
  for (int i = 0; i < 101; ++i) lines += "1 2 3 4\r\n";
  WriteFile("long.dat", lines);
  EXPECT_THROW(ReadBack("long.dat"), RangeError);
  EXPECT_EQ(state.PointCount, 5);
}

}  // namespace
