// SPDX-License-Identifier: GPL-3.0-or-later
// Under a locale whose decimal separator is ",", the files still use "."
// and the reader still takes "." only; window cells get the locale's
// separator through FormatGeneral.
#include <clocale>
#include <string>

#include "shared/base/runerrors.h"
#include "shared/io/textfile.h"
#include "shared/numbers/numberformats.h"
#include "tests/hardening/runs.h"
#include "tests/support/scratchfolder.h"

namespace {

class GermanLocaleTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
      GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  }
  void TearDown() override {
    std::setlocale(LC_ALL, previous_.c_str());
    ScratchFolderTest::TearDown();
  }

 private:
  std::string previous_;
};

TEST_F(GermanLocaleTest, ReportFilesUseThePoint) {
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  WriteFile("p.txt", kGoodPoints);
  PolyState p;
  LoadPoints(p, "p.txt");
  EXPECT_EQ(p.YData[2], 3.5L);
  RunPolyFit(p, 2);
  EXPECT_EQ(p.TabY[2], 3.5L);
  WriteFile("t.txt", kGoodTable);
  MultiState m;
  LoadTable(m, "t.txt");
  RunMultiFit(m);
  for (const char* file : {kPolyReportFile, kPolyTableFile, kMultiReportFile, kMultiTableFile}) {
    const std::string text = ReadFile(file);
    EXPECT_EQ(text.find(','), std::string::npos) << file;
    EXPECT_NE(text.find('.'), std::string::npos) << file;
  }
}

TEST_F(GermanLocaleTest, TextFilesWriteAndReadThePoint) {
  {
    TextFileWriter out("n.txt");
    out.WriteReal(1.5L);
    out.WriteText(" ");
    out.WriteFixed(-2.25L, 8, 2);
    out.WriteText(" ");
    out.WriteRealWidth(1234.5L, 16);
    out.EndLine();
    out.WriteText("1,5");
    CloseTextFile(out);
  }
  EXPECT_EQ(ReadFile("n.txt"), " 1.50000000000000E+0000    -2.25  1.2345000E+0003\r\n1,5");
  TextFileReader in("n.txt");
  EXPECT_EQ(in.ReadReal(), 1.5L);
  EXPECT_EQ(in.ReadReal(), -2.25L);
  EXPECT_EQ(in.ReadReal(), 1234.5L);
  EXPECT_THROW(in.ReadReal(), InputOutputError);
}

TEST_F(GermanLocaleTest, CellsTakeTheLocaleSeparator) {
  const char separator = *std::localeconv()->decimal_point;
  EXPECT_EQ(FormatGeneral(1234.5L, separator), "1234,5");
  EXPECT_EQ(FormatGeneral(-2.5e-7L, separator), "-2,5E-7");
  EXPECT_EQ(FormatGeneral(1234.5L), "1234.5");
}

}  // namespace
