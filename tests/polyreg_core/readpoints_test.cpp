// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/readpoints.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratchfolder.h"

namespace {

using Points = std::vector<std::pair<long double, long double>>;

class ReadPointsTest : public ScratchFolderTest {
 protected:
  // Loads text as a point file into the state's vectors.
  void Load(const std::string& text) {
    WriteFile("points.txt", text);
    ReadPoints("points.txt", state.PointCount, state.XData, state.YData, state.XText, state.YText);
  }
  void ExpectPoints(const Points& expected) {
    ASSERT_EQ(state.PointCount, static_cast<int>(expected.size()));
    for (int i = 1; i <= state.PointCount; ++i) {
      EXPECT_EQ(state.XData[i], expected[i - 1].first) << "point " << i;
      EXPECT_EQ(state.YData[i], expected[i - 1].second) << "point " << i;
    }
  }
  static std::string HundredPoints() {
    std::string text;
    for (int i = 1; i <= 100; ++i) text += std::to_string(i) + " " + std::to_string(2 * i) + "\n";
    return text;
  }

  PolyState state;
};

struct LoadCase {
  const char* name;
  const char* text;
  Points points;
};

TEST_F(ReadPointsTest, LayoutsOfThePointFile) {
  const LoadCase cases[] = {
      {"two lines", "1 2\n3 4\n", {{1, 2}, {3, 4}}},
      {"CR LF, last line without line end", "1 2\r\n3 4", {{1, 2}, {3, 4}}},
      {"single number takes y from the next line", "1\n2 3\n4 5\n", {{1, 2}, {4, 5}}},
      {"third number ignored", "1 2 9\n3 4\n", {{1, 2}, {3, 4}}},
      {"empty line between points", "1 2\n\n3 4\n", {{1, 2}, {3, 4}}},
      // Lines of blanks hold no point, wherever they stand.
      {"empty line at the end adds nothing", "1 2\n3 4\n\n", {{1, 2}, {3, 4}}},
      {"blanks at the end add nothing", "1 2\n3 4\n   ", {{1, 2}, {3, 4}}},
      {"blank CR LF lines at the start and end",
       "  \r\n\r\n1 2\r\n3 4\r\n \r\n\r\n",
       {{1, 2}, {3, 4}}},
      {"blank line inside a short record", "1\n  \n2 3\n4 5\n", {{1, 2}, {4, 5}}},
      {"blanks around and between", "  -1.5   +.25  \n", {{-1.5L, 0.25L}}},
      {"decreasing x kept in file order", "3 1\n2 2\n1 3\n", {{3, 1}, {2, 2}, {1, 3}}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.text);
    ExpectPoints(c.points);
  }
}

TEST_F(ReadPointsTest, HundredPointsLoad) {
  Load(HundredPoints());
  ASSERT_EQ(state.PointCount, 100);
  EXPECT_EQ(state.XData[100], 100);
  EXPECT_EQ(state.YData[100], 200);
}

// A 101st point is refused before its number is read, whatever its text;
// the error names the file's count of points.
TEST_F(ReadPointsTest, HundredAndFirstPointIsARangeError) {
  const std::pair<const char*, const char*> cases[] = {
      {"101 202\n", "Fisierul are 101 puncte; programul primeste cel mult 100."},
      {"1.2.3 x\n", "Fisierul are 101 puncte; programul primeste cel mult 100."},
      {"101 1\n\n102 2\n103\n3\n", "Fisierul are 103 puncte; programul primeste cel mult 100."},
  };
  for (const auto& [extra, detail] : cases) {
    SCOPED_TRACE(extra);
    state.PointCount = 7;
    try {
      Load(HundredPoints() + extra);
      FAIL() << "no error";
    } catch (const RangeError& e) {
      EXPECT_STREQ(e.what(), "Range check error");
      EXPECT_EQ(e.Detail(), detail);
    }
    EXPECT_EQ(state.PointCount, 7);
    EXPECT_EQ(state.XData[100], 100);
    EXPECT_EQ(state.YData[100], 200);
  }
}

// Blank lines after the hundredth point are no 101st.
TEST_F(ReadPointsTest, HundredPointsAndBlankLinesLoad) {
  Load(HundredPoints() + "\n  \r\n");
  EXPECT_EQ(state.PointCount, 100);
}

// A file without a point is refused before anything is stored.
TEST_F(ReadPointsTest, FileWithoutPointsIsRefused) {
  for (const char* text : {"", "\n", "  \r\n \n"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    state.PointCount = 4;
    try {
      Load(text);
      FAIL() << "no error";
    } catch (const InputOutputError& e) {
      EXPECT_EQ(e.code(), 100);
      EXPECT_STREQ(e.what(), "Read beyond end of file");
      EXPECT_EQ(e.Detail(), "Fisierul este gol.");
    }
    EXPECT_EQ(state.PointCount, 4);
  }
}

// The error names the line and the text that is not a number.
TEST_F(ReadPointsTest, InvalidNumberKeepsEarlierPointsAndTheCount) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 2\n3 1.2.3\n5 6\n", "Linia 2: '1.2.3' nu este un numar."},
      {"1 2\n- 4\n", "Linia 2: '-' nu este un numar."},
      {"1 2\n3 4,5\n", "Linia 2: '4,5' nu este un numar."},
      {"1 2\r\n\r\n\r\n3\r\n1e\r\n", "Linia 5: '1e' nu este un numar."}};
  for (const auto& [text, detail] : cases) {
    SCOPED_TRACE(text);
    state = PolyState();
    state.PointCount = 9;
    try {
      Load(text);
      FAIL() << "no error";
    } catch (const InputOutputError& e) {
      EXPECT_EQ(e.code(), 106);
      EXPECT_STREQ(e.what(), "Invalid numeric input");
      EXPECT_EQ(e.Detail(), detail);
    }
    EXPECT_EQ(state.PointCount, 9);
    EXPECT_EQ(state.XData[1], 1);
    EXPECT_EQ(state.YData[1], 2);
    EXPECT_EQ(state.XData[3], 0);  // nothing after the failing line
  }
}

TEST_F(ReadPointsTest, MissingFileIsFileNotFound) {
  state.PointCount = 4;
  EXPECT_THROW(
      {
        try {
          ReadPoints("absent.txt", state.PointCount, state.XData, state.YData, state.XText,
                     state.YText);
        } catch (const InputOutputError& e) {
          EXPECT_STREQ(e.what(), "File not found");
          throw;
        }
      },
      InputOutputError);
  EXPECT_EQ(state.PointCount, 4);
}

TEST_F(ReadPointsTest, ShorterFileLeavesStaleEntriesBeyondItsCount) {
  Load("1 10\n2 20\n3 30\n4 40\n5 50\n");
  Load("7 70\n8 80\n9 90\n");
  ExpectPoints({{7, 70}, {8, 80}, {9, 90}});
  EXPECT_EQ(state.XData[4], 4);
  EXPECT_EQ(state.YData[5], 50);
}

// A file refused on its first run of characters can be read again: the
// reader has closed it.
TEST_F(ReadPointsTest, FileIsClosedAfterAnError) {
  EXPECT_THROW(Load("1 2\n3 x\n"), InputOutputError);
  Load("1 2\n");
  ExpectPoints({{1, 2}});
}

}  // namespace
