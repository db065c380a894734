// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not what a run expects: a data file or a report name that
// is a pipe, a socket or a device, links planted under the report names,
// and data files that are themselves one of the report files. No run waits,
// nothing is written through a link, no data file is overwritten, and every
// refusal has its message.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "shared/datafile/datacheck.h"
#include "shared/io/fileopen.h"
#include "tests/hardening/runs.h"
#include "tests/support/expectedtexts.h"
#include "tests/support/regfitruns.h"
#include "tests/support/scratchfolder.h"

namespace {

namespace fs = std::filesystem;

const char kVictimText[] = "not to be touched\n";
const char kPoly[] = "regfit poly --degree 2 ";
const char kMulti[] = "regfit multi --output 2 --inputs 1,3 ";

std::string Text(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void MakeFifo(const std::string& name) {
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
}

void MakeSocket(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  name.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

std::string Refused(const std::string& name) {
  return NotRegularFileText(name) + "\n";
}

std::string DataIsReport(const std::string& name) {
  return DataFileIsReportText(name) + "\n";
}

struct SpecialCase {
  const char* name;
  std::function<void()> prepare;  // beside points.txt, table.txt and victim.txt
  std::string line;
  int status;
  std::string err;      // the whole of standard error
  bool sameAsPlainRun;  // standard output as the run on points.txt or table.txt
  std::function<void()> verify;
};

void NoReports() {
  for (const char* name : {kPolyReportFile, kPolyTableFile, kMultiReportFile, kMultiTableFile}) {
    EXPECT_FALSE(fs::is_regular_file(name)) << name;
  }
}

void VictimKept() {
  EXPECT_EQ(Text("victim.txt"), kVictimText);
}

void ReportsAreFiles() {
  for (const char* name : {kPolyReportFile, kPolyTableFile}) {
    EXPECT_FALSE(fs::is_symlink(name)) << name;
    EXPECT_EQ(fs::hard_link_count(name), 1u) << name;
  }
  VictimKept();
}

void Link(const char* target, const char* name) {
  fs::create_symlink(target, name);
}

const std::vector<SpecialCase>& SpecialCases() {
  static const std::vector<SpecialCase> cases = {
      // Data files that are not regular files.
      {"check of a pipe", [] { MakeFifo("data"); }, "regfit check data", 1, Refused("data"), false,
       [] { EXPECT_TRUE(fs::is_fifo("data")); }},
      {"poly of a pipe", [] { MakeFifo("data"); }, kPoly + std::string("data"), 1, Refused("data"),
       false, NoReports},
      {"multi of a pipe", [] { MakeFifo("data"); }, kMulti + std::string("data"), 1,
       Refused("data"), false, NoReports},
      {"poly of a socket", [] { MakeSocket("data"); }, kPoly + std::string("data"), 1,
       Refused("data"), false, NoReports},
      {"check of a device", [] {}, "regfit check /dev/zero", 1, Refused("/dev/zero"), false, [] {}},
      // A read that fails with EIO, which is not the code table's 5.
      {"check of a file whose read fails", [] {}, "regfit check /proc/self/mem", 1,
       "I/O error 5.\nCitirea sau scrierea fisierului a esuat in sistem.\n", false, [] {}},
      {"poly of a device", [] {}, kPoly + std::string("/dev/null"), 1, Refused("/dev/null"), false,
       NoReports},
      // Streams read once into a file of their own.
      {"points from a process substitution", [] {}, kPoly + std::string("<(cat points.txt)"), 0, "",
       true, [] {}},
      {"points from standard input", [] {}, kPoly + std::string("- < points.txt"), 0, "", true,
       [] {}},
      {"points from a pipe on standard input", [] {},
       "cat points.txt | " + std::string(kPoly) + "-", 0, "", true, [] {}},
      {"points from /dev/stdin", [] {}, kPoly + std::string("/dev/stdin < points.txt"), 0, "", true,
       [] {}},
      {"points from another descriptor", [] {}, kPoly + std::string("/dev/fd/3 3< points.txt"), 0,
       "", true, [] {}},
      {"points from another descriptor under /proc", [] {},
       kPoly + std::string("/proc/self/fd/3 3< points.txt"), 0, "", true, [] {}},
      {"points from a descriptor that is not open", [] {}, kPoly + std::string("/dev/fd/9"), 1,
       "File not found.\nFisierul sau directorul lui nu exista.\n", false, [] {}},
      {"points from standard input leave no copy", [] { fs::create_directory("tmp"); },
       "export TMPDIR=\"$PWD/tmp\"; " + std::string(kPoly) + "- < points.txt", 0, "", true,
       [] { EXPECT_TRUE(fs::is_empty("tmp")); }},
      {"table from standard input", [] {}, kMulti + std::string("- < table.txt"), 0, "", true,
       [] {}},
      // A folder that exists but takes no new files is named as such.
      {"standard input with a temporary folder that takes no files", [] {},
       "TMPDIR=/proc " + std::string(kPoly) + "- < points.txt", 1,
       "File not found.\nFolderul temporar \"/proc\" (TMPDIR) nu primeste fisiere noi, asa ca "
       "datele de la intrarea standard nu au unde fi copiate.\n",
       false, [] {}},
      {"reports into a folder that takes no files", [] {},
       kPoly + std::string("--out-dir /proc points.txt"), 1,
       "File not found.\nFolderul \"/proc\" nu primeste fisiere noi.\n", false, [] {}},
      {"endless zeros on standard input", [] {}, "regfit check - < /dev/zero", 1, "", false, [] {}},
      // Report names that are not regular files: refused before anything
      // is written.
      {"report name a pipe", [] { MakeFifo(kPolyReportFile); }, kPoly + std::string("points.txt"),
       1, Refused(kPolyReportFile), false, [] { EXPECT_FALSE(fs::exists(kPolyTableFile)); }},
      {"table name a pipe", [] { MakeFifo(kPolyTableFile); }, kPoly + std::string("points.txt"), 1,
       Refused(kPolyTableFile), false, [] { EXPECT_FALSE(fs::exists(kPolyReportFile)); }},
      {"multi table name a pipe", [] { MakeFifo(kMultiTableFile); },
       kMulti + std::string("table.txt"), 1, Refused(kMultiTableFile), false,
       [] { EXPECT_FALSE(fs::exists(kMultiReportFile)); }},
      {"report name in another folder a pipe",
       [] {
         fs::create_directory("out");
         MakeFifo("out/reg1_dat.dat");
       },
       kPoly + std::string("--out-dir out points.txt"), 1, Refused("out/reg1_dat.dat"), false,
       [] {}},
      // Links under the report names are replaced, never followed.
      {"report a link to a victim", [] { Link("victim.txt", kPolyReportFile); },
       kPoly + std::string("points.txt"), 0, "", true, ReportsAreFiles},
      {"table a link to a victim", [] { Link("victim.txt", kPolyTableFile); },
       kPoly + std::string("points.txt"), 0, "", true, ReportsAreFiles},
      {"report a hard link of a victim",
       [] { fs::create_hard_link("victim.txt", kPolyReportFile); },
       kPoly + std::string("points.txt"), 0, "", true, ReportsAreFiles},
      {"report a link to an endless device", [] { Link("/dev/zero", kPolyReportFile); },
       kPoly + std::string("points.txt"), 0, "", true, ReportsAreFiles},
      {"table a link to the report", [] { Link(kPolyReportFile, kPolyTableFile); },
       kPoly + std::string("points.txt"), 0, "", true, ReportsAreFiles},
      {"report a link that loops", [] { Link(kPolyReportFile, kPolyReportFile); },
       kPoly + std::string("points.txt"), 0, "", true, ReportsAreFiles},
      // A data file that the run would overwrite with a report.
      {"points named as the table", [] { fs::copy_file("points.txt", kPolyTableFile); },
       kPoly + std::string(kPolyTableFile), 1, DataIsReport(kPolyTableFile), false,
       [] { EXPECT_EQ(Text(kPolyTableFile), kGoodPoints); }},
      {"points named as the report", [] { fs::copy_file("points.txt", kPolyReportFile); },
       kPoly + std::string("./") + kPolyReportFile, 1, DataIsReport(kPolyReportFile), false,
       [] { EXPECT_EQ(Text(kPolyReportFile), kGoodPoints); }},
      {"points a hard link of the report",
       [] { fs::create_hard_link("points.txt", kPolyReportFile); },
       kPoly + std::string("points.txt"), 1, DataIsReport(kPolyReportFile), false,
       [] { EXPECT_EQ(Text("points.txt"), kGoodPoints); }},
      {"points as the report of another folder",
       [] {
         fs::create_directory("out");
         fs::copy_file("points.txt", "out/reg2_dat.dat");
       },
       kPoly + std::string("--out-dir out out/reg2_dat.dat"), 1, DataIsReport("out/reg2_dat.dat"),
       false, [] { EXPECT_EQ(Text("out/reg2_dat.dat"), kGoodPoints); }},
      {"table named as the multi report", [] { fs::copy_file("table.txt", kMultiReportFile); },
       kMulti + std::string(kMultiReportFile), 1, DataIsReport(kMultiReportFile), false,
       [] { EXPECT_EQ(Text(kMultiReportFile), kGoodTable); }},
  };
  return cases;
}

class SpecialFilesTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    WriteFile("points.txt", kGoodPoints);
    WriteFile("table.txt", kGoodTable);
    fs::create_directory("plain");
    fs::current_path("plain");
    WriteFile("points.txt", kGoodPoints);
    WriteFile("table.txt", kGoodTable);
    plainPoly_ = RunRegfitLine(kPoly + std::string("points.txt")).out;
    plainMulti_ = RunRegfitLine(kMulti + std::string("table.txt")).out;
    fs::current_path("..");
  }

  // Each case in a folder of its own.
  void Enter(const SpecialCase& c) {
    const fs::path folder = Folder() / ("case" + std::to_string(++count_));
    fs::create_directory(folder);
    fs::current_path(folder);
    WriteFile("points.txt", kGoodPoints);
    WriteFile("table.txt", kGoodTable);
    WriteFile("victim.txt", kVictimText);
    c.prepare();
  }

  std::string plainPoly_;
  std::string plainMulti_;
  int count_ = 0;
};

TEST_F(SpecialFilesTest, NoRunWaitsOrWritesWhereItShouldNot) {
  ASSERT_FALSE(plainPoly_.empty());
  ASSERT_FALSE(plainMulti_.empty());
  for (const SpecialCase& c : SpecialCases()) {
    SCOPED_TRACE(c.name);
    Enter(c);
    const RegfitOutcome r = RunRegfitLine(c.line);
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err, c.err);
    if (c.sameAsPlainRun) {
      EXPECT_EQ(r.out, c.line.find("multi") != std::string::npos ? plainMulti_ : plainPoly_);
    } else if (c.status != 0 && c.err.empty()) {
      EXPECT_EQ(r.out, kRefusedDataFileText + std::string("\n"));
    } else {
      EXPECT_EQ(r.out, "");
    }
    c.verify();
  }
}

}  // namespace
