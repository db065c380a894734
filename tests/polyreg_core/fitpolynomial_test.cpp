// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/integerpower.h"
#include "tests/polyreg_core/fitfixture.h"

namespace {

const FitTest::Points kLine = {{0, 1}, {1, 3}, {2, 5}};  // y = 1 + 2x exactly

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

TEST_F(FitTest, ExactLineDegreeOne) {
  Fit(kLine, 1);
  EXPECT_EQ(Report(),
            "\r\n"
            "Gradul polinomului de regresie = 1\r\n"
            "\r\n"
            "Abaterea standard =  0.0000000E+0000\r\n"
            "\r\n" +
                kStars +
                "\r\n"
                "\r\n"
                "\r\n"
                "          a0 =  1.0000000E+0000\r\n"
                "          a1 =  2.0000000E+0000\r\n"
                "\r\n" +
                kStars + "\r\n");
  EXPECT_EQ(Table(),
            TableLine(" 0.0000000E+0000", " 1.0000000E+0000", " 1.0000000E+0000", "    0.00") +
                TableLine(" 1.0000000E+0000", " 3.0000000E+0000", " 3.0000000E+0000", "    0.00") +
                TableLine(" 2.0000000E+0000", " 5.0000000E+0000", " 5.0000000E+0000", "    0.00"));
  EXPECT_EQ(state.Coef[1], 1);
  EXPECT_EQ(state.Coef[2], 2);
  EXPECT_EQ(state.ResidualSum[1], 0);
  EXPECT_EQ(state.FitYc, 5);
  EXPECT_EQ(state.FitDev, 0);
}

// Degree 1 already fits exactly: no sum can be smaller, so the report names
// degree 1 while the table is computed with the degree-2 coefficients.
TEST_F(FitTest, ExactLineDegreeTwoReportsDegreeOne) {
  Fit(kLine, 1);
  const std::string degreeOneReport = Report();
  state = PolyState();
  Fit(kLine, 2);
  EXPECT_EQ(Report(), degreeOneReport);
  EXPECT_EQ(state.CoefTable(2, 1), state.Coef[1]);
  EXPECT_EQ(state.CoefTable(2, 3), state.Coef[3]);
  EXPECT_EQ(state.CoefTable(1, 2), 2);
  // The degree-2 value at x = 1 falls a rounding residue above 3: "-0.00",
  // where the degree-1 coefficients would give "0.00".
  EXPECT_EQ(Table(),
            TableLine(" 0.0000000E+0000", " 1.0000000E+0000", " 1.0000000E+0000", "    0.00") +
                TableLine(" 1.0000000E+0000", " 3.0000000E+0000", " 3.0000000E+0000", "   -0.00") +
                TableLine(" 2.0000000E+0000", " 5.0000000E+0000", " 5.0000000E+0000", "    0.00"));
  EXPECT_NE(state.Coef[3], 0);
}

// Degrees 1 and 2 leave exactly the same sum (2, from the two points at
// x = 0): only a strictly smaller sum wins, so degree 1 is reported.
TEST_F(FitTest, EqualSumsKeepTheLowerDegree) {
  Fit({{-1, 1}, {0, 1}, {1, 3}, {0, 3}}, 2);
  ASSERT_EQ(state.ResidualSum[1], 2);
  ASSERT_EQ(state.ResidualSum[2], 2);
  const std::vector<std::string> report = Lines(Report());
  ASSERT_EQ(report.size(), 12u);
  EXPECT_EQ(report[1], "Gradul polinomului de regresie = 1");
  EXPECT_EQ(report[3], "Abaterea standard =  8.1649658E-0001");  // sqrt(2 / 3)
}

TEST_F(FitTest, NegativeCoefficientStandsOneBlankAfterTheEqualsSign) {
  Fit({{0, 1}, {1, -1}, {2, -3}}, 1);
  const std::vector<std::string> report = Lines(Report());
  ASSERT_EQ(report.size(), 12u);
  EXPECT_EQ(report[8], "          a0 =  1.0000000E+0000");
  EXPECT_EQ(report[9], "          a1 = -2.0000000E+0000");
}

// Points off every polynomial of degree 5 or less: each degree lowers the
// sum, degree 5 is reported with six coefficient lines.
TEST_F(FitTest, DegreeFiveReportHasSixteenLines) {
  Points points;
  for (int i = 0; i < 9; ++i) points.push_back({i, IntegerPower(i, 6) + 1 + (i % 2)});
  Fit(points, 5);
  const std::vector<std::string> report = Lines(Report());
  ASSERT_EQ(report.size(), 16u);
  EXPECT_EQ(report[1], "Gradul polinomului de regresie = 5");
  EXPECT_TRUE(report[3].starts_with("Abaterea standard = "));
  EXPECT_EQ(report[3].size(), 36u);
  EXPECT_EQ(report[5], kStars);
  for (int j = 0; j <= 5; ++j) {
    EXPECT_TRUE(report[8 + j].starts_with("          a" + std::to_string(j) + " = "))
        << report[8 + j];
  }
  EXPECT_EQ(report[14], "");
  EXPECT_EQ(report[15], kStars);
  for (int k = 2; k <= 5; ++k) EXPECT_LT(state.ResidualSum[k], state.ResidualSum[k - 1]);
  EXPECT_EQ(Lines(Table()).size(), 9u);
}

// Each degree's coefficients stay in its row of CoefTable; Coef keeps the
// last degree's, and its entries beyond m + 1 keep older values.
TEST_F(FitTest, KeepsEveryDegreeInCoefTable) {
  state.Coef[5] = 42;
  Fit({{-1, 3}, {0, 1}, {1, 3}, {2, 9}}, 3);  // y = 1 + 2x^2
  EXPECT_EQ(state.CoefTable(1, 1), 3);        // the least-squares line y = 3 + 2x
  EXPECT_EQ(state.CoefTable(1, 2), 2);
  EXPECT_NEAR(state.CoefTable(2, 3), 2, 1e-15);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(state.CoefTable(3, j), state.Coef[j]);
  EXPECT_EQ(state.Coef[5], 42);
  EXPECT_EQ(Lines(Report())[1], "Gradul polinomului de regresie = 2");
}

// The deviation is relative to the measured y, in percent, signed, with
// two decimals.
TEST_F(FitTest, TableDeviationInPercentOfMeasuredValue) {
  Fit({{0, 1}, {1, 4}, {2, 5}, {3, 8}}, 1);  // least squares: y = 1.2 + 2.2x
  EXPECT_EQ(Table(),
            TableLine(" 0.0000000E+0000", " 1.0000000E+0000", " 1.2000000E+0000", "  -20.00") +
                TableLine(" 1.0000000E+0000", " 4.0000000E+0000", " 3.4000000E+0000", "   15.00") +
                TableLine(" 2.0000000E+0000", " 5.0000000E+0000", " 5.6000000E+0000", "  -12.00") +
                TableLine(" 3.0000000E+0000", " 8.0000000E+0000", " 7.8000000E+0000", "    2.50"));
  EXPECT_EQ(state.FitDev, static_cast<double>((8.0L - state.FitYc) / 8.0L * 100.0L));
  // Residuals -0.2, 0.6, -0.6, 0.2: sqrt(0.8 / (n - 1)) whatever the degree.
  EXPECT_EQ(Lines(Report())[3], "Abaterea standard =  5.1639778E-0001");
}

TEST_F(FitTest, ReportsAndTableAreRecreatedAtEveryRun) {
  WriteFile("reg1_dat.dat", std::string(5000, 'x'));
  WriteFile("reg2_dat.dat", std::string(5000, 'x'));
  Fit(kLine, 1);
  EXPECT_EQ(Lines(Report()).size(), 12u);
  EXPECT_EQ(Table().size(), 3u * 80);
}

}  // namespace
