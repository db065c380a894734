#include "polyreg/core/readpoints.h"

#include <string>
#include <utility>
#include <vector>

#include "scratchfolder.h"

namespace {

using Points = std::vector<std::pair<long double, long double>>;

class ReadPointsTest : public ScratchFolderTest {
 protected:
  // Loads text as a point file into the state's vectors.
  void Load(const std::string& text) {
    WriteFile("points.txt", text);
    ReadPoints("points.txt", state.PointCount, state.XData, state.YData);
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
      {"empty line at the end adds (0, 0)", "1 2\n3 4\n\n", {{1, 2}, {3, 4}, {0, 0}}},
      {"blanks at the end add (0, 0)", "1 2\n3 4\n   ", {{1, 2}, {3, 4}, {0, 0}}},
      {"blanks around and between", "  -1.5   +.25  \n", {{-1.5L, 0.25L}}},
      {"decreasing x kept in file order", "3 1\n2 2\n1 3\n", {{3, 1}, {2, 2}, {1, 3}}},
      {"empty file", "", {}},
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

// A 101st point is refused before its number is read, whatever its text.
TEST_F(ReadPointsTest, HundredAndFirstPointIsARangeError) {
  for (const char* extra : {"101 202\n", "\n", "1.2.3 x\n"}) {
    SCOPED_TRACE(extra);
    state.PointCount = 7;
    EXPECT_THROW(Load(HundredPoints() + extra), RangeError);
    EXPECT_EQ(state.PointCount, 7);
    EXPECT_EQ(state.XData[100], 100);
    EXPECT_EQ(state.YData[100], 200);
  }
}

TEST_F(ReadPointsTest, InvalidNumberKeepsEarlierPointsAndTheCount) {
  const char* texts[] = {"1 2\n3 1.2.3\n5 6\n", "1 2\n- 4\n", "1 2\n3 4,5\n", "1 2\n3 1e\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    state = PolyState();
    state.PointCount = 9;
    try {
      Load(text);
      FAIL() << "no error";
    } catch (const InputOutputError& e) {
      EXPECT_EQ(e.code(), 106);
      EXPECT_STREQ(e.what(), "Invalid numeric input");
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
          ReadPoints("absent.txt", state.PointCount, state.XData, state.YData);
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
