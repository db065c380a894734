// SPDX-License-Identifier: GPL-3.0-or-later
// regfit --report FILE.html: the page parses as XML (the whole page, its
// inline SVG charts with it) and passes tidy's HTML5 check, needs nothing
// outside itself, and holds the numbers of --json as the window formats
// them, for NIST's Norris and Longley, 20 inputs and 10-digit x; names it
// must not take are refused before the run, and a page that cannot be
// written gets the error of the other outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/regfitcommand.h"
#include "tests/support/certified.h"

namespace {

using nlohmann::json;

struct ReportCase {
  const char* name;
  const char* command;  // poly or multi
  const char* options;  // before the file
  std::string file;     // in NIST_DIR, or made by the test
  int coefficients;     // rows of the coefficient tables
  int points;           // markers of the first chart
};

// 30 determinations of 20 inputs drawn from a fixed pseudo-random sequence,
// with the output their weighted sum and a little noise.
std::string TwentyInputs() {
  std::string table;
  unsigned seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % 10000;
  };
  for (int row = 1; row <= 30; ++row) {
    long y = 0;
    for (int k = 1; k <= 20; ++k) {
      const unsigned x = next();
      table += std::to_string(x) + " ";
      y += k * static_cast<long>(x);
    }
    table += std::to_string(y + next() % 100) + "\n";
  }
  return table;
}

// Hourly Unix timestamps as x.
std::string Timestamps() {
  std::string points;
  for (int i = 0; i < 24; ++i) {
    points +=
        std::to_string(1700000000 + 3600 * i) + " " + std::to_string(20 + (i * 37) % 11) + ".25\n";
  }
  return points;
}

// Ten digits before the point and a spread of a few ten-thousandths: the
// longest tick labels.
std::string TinySpread() {
  std::string points;
  for (int i = 10; i < 34; ++i) {
    points +=
        "1700000000.00" + std::to_string(i) + " " + std::to_string(20 + (i * 37) % 11) + ".25\n";
  }
  return points;
}

void PrintTo(const ReportCase& c, std::ostream* out) {
  *out << c.name;
}

// regfit with the page's two readers.
class ReportCommand : public RegfitCommand {
 protected:
  using RegfitCommand::RegfitCommand;

  // What reportpage.py reads from the page, or null when it is no XML.
  json Read(const std::string& page) {
    const std::string command = "'" PYTHON3_PATH "' '" REPORT_PAGE_PY "' '" + Path(page) + "' >'" +
                                Path("page.json") + "' 2>'" + Path("page.err") + "'";
    if (std::system(command.c_str()) != 0) {
      ADD_FAILURE() << "not XML: " << ReadFile("page.err");
      return nullptr;
    }
    return json::parse(ReadFile("page.json"));
  }

  // tidy's findings: empty for a valid HTML5 page.
  std::string Tidy(const std::string& page) {
    const std::string command = "'" TIDY_PATH "' -q -e --show-warnings yes '" + Path(page) +
                                "' 2>'" + Path("tidy.txt") + "'";
    [[maybe_unused]] const int status = std::system(command.c_str());
    return ReadFile("tidy.txt");
  }
};

class ReportPage : public ReportCommand, public ::testing::WithParamInterface<ReportCase> {
 protected:
  ReportPage() : ReportCommand(GetParam().command) {}
};

// A cell of the page against the value of --json: the same number at the
// 15 digits the window shows.
void ExpectCell(const json& cell, const json& value, const std::string& what) {
  if (value.is_null()) {
    EXPECT_EQ(cell, "-") << what;
    return;
  }
  const double shown = std::stod(cell.get<std::string>());
  const double exact = value.get<double>();
  EXPECT_NEAR(shown, exact, 1e-14 * std::fabs(exact)) << what << ": " << cell;
}

// The exact coefficient table and the ANOVA against the statistics of --json.
void ExpectStatistics(const json& page, const json& s, size_t coefficients) {
  const json& table = page["tables"]["Coeficientii regresiei"];
  ASSERT_EQ(table["rows"].size(), coefficients);
  EXPECT_EQ(table["right"], json({false, true, true, true, true, true, true}));
  const char* columns[] = {"estimate", "std_error", "t", "p_value", "ci_lower", "ci_upper"};
  for (size_t k = 0; k < coefficients; ++k) {
    for (int col = 0; col < 6; ++col) {
      ExpectCell(table["rows"][k][col + 1], s["coefficients"][k][columns[col]],
                 "a" + std::to_string(k) + " " + columns[col]);
    }
  }
  const json& anova = page["tables"]["Analiza variantei (ANOVA)"]["rows"];
  ExpectCell(anova[0][1], s["anova"]["regression"]["sum_of_squares"], "SSR of the regression");
  ExpectCell(anova[1][1], s["anova"]["residual"]["sum_of_squares"], "SSE");
  ExpectCell(anova[0][4], s["anova"]["f"], "F");
  ExpectCell(anova[0][5], s["anova"]["p_value"], "p of F");
}

// Each degree's row against the degrees of --json.
void ExpectDegrees(const json& page, const json& degrees) {
  const json& rows = page["tables"]["Comparatia gradelor"]["rows"];
  ASSERT_EQ(rows.size(), degrees.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k][0], std::to_string(k + 1));
    const json& want = degrees[k];
    ExpectCell(rows[k][1], want["sum_of_squares"], "SSR of degree " + std::to_string(k + 1));
  }
}

TEST_P(ReportPage, IsValidAndHoldsTheNumbersOfJson) {
  const ReportCase& c = GetParam();
  std::string file = c.file;
  if (file.ends_with(".txt")) {
    SKIP_WITHOUT_NIST_DATA();
    file = std::string(NIST_DIR) + "/" + file;
  } else {
    WriteFile("data.txt", file);
    file = "data.txt";
  }
  const Outcome r = Run(std::string(c.options) + " --json --report r.html " + file);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  const json j = json::parse(r.out);
  EXPECT_EQ(Tidy("r.html"), "");
  const json page = Read("r.html");
  ASSERT_FALSE(page.is_null());
  EXPECT_EQ(page["external"], json::array()) << "the page needs nothing outside itself";
  EXPECT_NE(page["header"].get<std::string>().find(c.command + std::string("reg ")),
            std::string::npos);
  // The report's coefficients as its file writes them.
  const json& own = page["tables"]["Coeficientii polinomului de regresie"]["rows"];
  ASSERT_EQ(own.size(), j["report"]["coefficients"].size());
  const std::string report =
      ReadFile(c.command == std::string("poly") ? "reg1_dat.dat" : "regdat1.dat");
  for (size_t k = 0; k < own.size(); ++k) {
    const std::string cell = own[k][1];
    EXPECT_NE(report.find(cell + "\r\n"), std::string::npos) << cell;
    const double value = j["report"]["coefficients"][k];
    EXPECT_NEAR(std::stod(cell), value, 1e-7 * std::fabs(value)) << cell;
  }
  // Every chart whole inside its drawing, the first with every point.
  ASSERT_FALSE(page["charts"].empty());
  EXPECT_EQ(page["charts"][0]["markers"], c.points);
  for (const json& chart : page["charts"]) {
    EXPECT_TRUE(chart["inside"]) << chart["title"];
    EXPECT_TRUE(chart["texts_inside"]) << chart["title"];
    EXPECT_TRUE(chart["texts_apart"]) << chart["title"];
  }
  if (c.command == std::string("multi")) {
    ExpectStatistics(page, j["statistics"], c.coefficients);
    const json& vif = page["tables"]["Factorii de inflatie a variantei (VIF)"]["rows"];
    ASSERT_EQ(vif.size(), static_cast<size_t>(c.coefficients - 1));
    for (int k = 0; k + 1 < c.coefficients; ++k) {
      ExpectCell(vif[k][1], j["inputs"][k]["vif"], "VIF of x" + std::to_string(k + 1));
    }
    return;
  }
  ExpectDegrees(page, j["degrees"]);
  // The statistics of the fit the window shows: the reported degree's, as
  // in --json, or a clearly better one's, said under the report.
  if (j["better_degree"].is_null()) {
    ExpectStatistics(page, j["statistics"], j["statistics"]["coefficients"].size());
  } else {
    EXPECT_EQ(page["tables"]["Coeficientii regresiei"]["rows"].size(),
              j["better_degree"].get<size_t>() + 1);
    const std::string note = j["degree_note"];
    EXPECT_NE(page["warnings"][0].get<std::string>().find(note), std::string::npos) << note;
  }
}

const ReportCase kCases[] = {
    {"NorrisPoly", "poly", "--degree 1", "Norris.txt", 2, 36},
    {"LongleyMulti", "multi", "--output 1 --inputs 2,3,4,5,6,7", "Longley.txt", 7, 16},
    {"TwentyInputs", "multi",
     "--output 21 --inputs 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", TwentyInputs(), 21,
     30},
    {"TenDigitXDegreeTwo", "poly", "--degree 2", Timestamps(), 0, 24},
    {"TenDigitXDegreeFive", "poly", "--degree 5", Timestamps(), 0, 24},
    {"TenDigitXTinySpread", "poly", "--degree 2", TinySpread(), 0, 24},
};

INSTANTIATE_TEST_SUITE_P(Runs, ReportPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ReportNames : public RegfitCommand {
 protected:
  ReportNames() : RegfitCommand("poly") {}
  void SetUp() override { WriteFile("q.txt", "1 2\n2 3\n3 5.5\n4 8\n"); }
};

// Names that would lose the data or the run's own report are refused
// before the run, as usage errors; a page that cannot be written is the
// error of the report files, and the run says so with status 1.
TEST_F(ReportNames, AreRefusedOrGetTheErrorOfTheOtherOutputs) {
  struct NameCase {
    const char* report;
    int status;
    const char* err;  // its beginning
  };
  std::filesystem::create_directory(Path("folder"));
  const NameCase cases[] = {
      {"q.txt", 2, "regfit: --report names the data file"},
      {"./q.txt", 2, "regfit: --report names the data file"},
      {"reg1_dat.dat", 2, "regfit: --report names the report file reg1_dat.dat"},
      {"''", 2, "regfit: --report needs a file name"},
      {"missing/r.html", 1, "File not found."},
      {"folder", 1, "File access denied."},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.report);
    const Outcome r = Run(std::string("--degree 1 q.txt --report ") + c.report);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err) << r.err;
    EXPECT_EQ(ReadFile("q.txt"), "1 2\n2 3\n3 5.5\n4 8\n");
  }
  EXPECT_FALSE(Exists("missing"));
}

class ReportText : public ReportCommand {
 protected:
  ReportText() : ReportCommand("multi") {}
};

// Column names are the user's text: markup characters, a byte that is no
// UTF-8 and a control character reach the page as text, which still parses.
TEST_F(ReportText, ColumnNamesAreEscaped) {
  WriteFile("t.txt", "1 2 3\n2 3 5.5\n4 1 6\n5 7 13\n");
  WriteFile("t.txt.nume", "<b>&amp;\n\"x\" 'y' \xff\x01\nz\n");
  const Outcome r = Run("--output 3 --inputs 1,2 t.txt --report r.html");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string page = ReadFile("r.html");
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_NE(page.find("&lt;b&gt;&amp;amp;"), std::string::npos);
  EXPECT_NE(page.find("&quot;x&quot; &#39;y&#39; \\xFF\xEF\xBF\xBD"), std::string::npos);
  EXPECT_EQ(Tidy("r.html"), "");
  const std::string command =
      "'" PYTHON3_PATH "' '" REPORT_PAGE_PY "' '" + Path("r.html") + "' >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
