// SPDX-License-Identifier: GPL-3.0-or-later
// Report files that cannot be written: a folder or a pipe standing where a
// file should be, a full disk, a read-only folder or file system. The run ends with the
// input/output error of the right text, the other file and the state stay as they were, and once
// the obstacle is gone the next run writes both files again.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"
#include "shared/io/textfile.h"
#include "tests/hardening/programruns.h"
#include "tests/support/scratchfolder.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<ProgramRun> MakeRun(const std::string& program) {
  if (program == "polyreg") return std::make_unique<PolyRun>();
  return std::make_unique<MultiRun>();
}

// The error text of a run, or "" when it completes.
std::string ErrorOf(ProgramRun& run) {
  try {
    run.Fit();
  } catch (const RunError& e) {
    return ErrorBoxMessage(e);
  }
  return "";
}

// A mount namespace of the test's own, so that its mounts vanish with it.
bool PrivateMounts() {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

struct Obstacle {
  const char* name;
  void (*make)(const std::string& file);
  std::string (*error)(const std::string& file);
};

// A link under the name is no obstacle: the new file replaces it.
const Obstacle kObstacles[] = {
    {"folder", [](const std::string& f) { fs::create_directory(f); },
     [](const std::string&) {
       return std::string("File access denied.\nEste un director, nu un fisier.");
     }},
    {"pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
     NotRegularFileMessage},
};

struct Case {
  std::string program;
  bool onReport;  // the obstacle stands where the report should be written
  const Obstacle* obstacle;
};

class UnwritableFileTest : public ScratchFolderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UnwritableFileTest, EndsWithTheErrorAndChangesNothingElse) {
  const Case& c = GetParam();
  std::unique_ptr<ProgramRun> run = MakeRun(c.program);
  run->Load();
  run->Fit();
  run->Snapshot();
  const std::string report = ReadFile(run->ReportFile());
  const std::string table = ReadFile(run->TableFile());
  const std::string blocked = c.onReport ? run->ReportFile() : run->TableFile();
  const std::string other = c.onReport ? run->TableFile() : run->ReportFile();

  fs::remove(blocked);
  c.obstacle->make(blocked);
  EXPECT_EQ(ErrorOf(*run), c.obstacle->error(blocked));
  EXPECT_EQ(ReadFile(other), c.onReport ? table : report);
  EXPECT_TRUE(run->SameAsSnapshot());

  fs::remove(blocked);
  EXPECT_EQ(ErrorOf(*run), "");
  EXPECT_EQ(ReadFile(run->ReportFile()), report);
  EXPECT_EQ(ReadFile(run->TableFile()), table);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const char* program : {"polyreg", "multireg"})
    for (bool onReport : {true, false})
      for (const Obstacle& o : kObstacles) cases.push_back({program, onReport, &o});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.program + (info.param.onReport ? "_report_" : "_table_") +
                     info.param.obstacle->name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableFileTest, ::testing::ValuesIn(AllCases()), CaseName);

class UnwritableFolderTest : public ScratchFolderTest,
                             public ::testing::WithParamInterface<std::string> {
 protected:
  void TearDown() override {
    ::umount2((Folder() / "mnt").c_str(), MNT_DETACH);  // so that the folder can go
    ScratchFolderTest::TearDown();
  }
};

TEST_P(UnwritableFolderTest, ReadOnlyFolderRefusesTheReport) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root ignores permission bits; ReadOnlyFileSystemKeepsBothFiles covers this";
  std::unique_ptr<ProgramRun> run = MakeRun(GetParam());
  run->Load();
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ErrorOf(*run),
            "File access denied.\nNu aveti drept de acces la fisier sau la directorul lui.");
  EXPECT_FALSE(fs::exists(run->ReportFile()));
  EXPECT_FALSE(fs::exists(run->TableFile()));
  fs::permissions(Folder(), fs::perms::owner_all);
  EXPECT_EQ(ErrorOf(*run), "");
  EXPECT_EQ(ReadCrLfLines(run->TableFile()).empty(), false);
}

TEST_P(UnwritableFolderTest, ReadOnlyFileSystemKeepsBothFiles) {
  if (!PrivateMounts()) GTEST_SKIP() << "no permission to mount a file system here";
  std::unique_ptr<ProgramRun> run = MakeRun(GetParam());
  run->Load();
  fs::create_directory("mnt");
  ASSERT_EQ(::mount("tmpfs", "mnt", "tmpfs", 0, "size=64k"), 0);
  fs::current_path("mnt");
  run->Fit();
  run->Snapshot();
  const std::string report = ReadFile(run->ReportFile());
  const std::string table = ReadFile(run->TableFile());

  ASSERT_EQ(::mount(nullptr, ".", nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  EXPECT_EQ(ErrorOf(*run), "File access denied.\nDiscul poate fi doar citit.");
  EXPECT_EQ(ReadFile(run->ReportFile()), report);
  EXPECT_EQ(ReadFile(run->TableFile()), table);
  EXPECT_TRUE(run->SameAsSnapshot());

  ASSERT_EQ(::mount(nullptr, ".", nullptr, MS_REMOUNT, nullptr), 0);
  fs::remove(run->ReportFile());
  fs::remove(run->TableFile());
  EXPECT_EQ(ErrorOf(*run), "");
  EXPECT_EQ(ReadFile(run->ReportFile()), report);
  EXPECT_EQ(ReadFile(run->TableFile()), table);
}

// A file system with room for the report only: the table fails for want of
// space, and once space is freed the next run writes it.
TEST_P(UnwritableFolderTest, FullFileSystemRefusesTheTable) {
  if (!PrivateMounts()) GTEST_SKIP() << "no permission to mount a file system here";
  std::unique_ptr<ProgramRun> run = MakeRun(GetParam());
  run->Load();
  fs::create_directory("mnt");
  const long page = ::sysconf(_SC_PAGESIZE);
  const std::string size = "size=" + std::to_string(2 * page);
  ASSERT_EQ(::mount("tmpfs", "mnt", "tmpfs", 0, size.c_str()), 0);
  fs::current_path("mnt");
  WriteFile("filler", std::string(page, 'x'));
  EXPECT_EQ(ErrorOf(*run), "Disk full.\nDiscul este plin.");
  EXPECT_EQ(ReadCrLfLines(run->ReportFile()).empty(), false);
  EXPECT_TRUE(ReadFile(run->TableFile()).empty());

  fs::remove("filler");
  EXPECT_EQ(ErrorOf(*run), "");
  EXPECT_EQ(ReadCrLfLines(run->TableFile()).empty(), false);
}

// The disk fills up in the middle of a line: the new file is removed, and
// the earlier file stays byte for byte, as does every other file there.
TEST_P(UnwritableFolderTest, FullDiskKeepsTheEarlierFile) {
  if (!PrivateMounts()) GTEST_SKIP() << "no permission to mount a file system here";
  fs::create_directory("mnt");
  const long page = ::sysconf(_SC_PAGESIZE);
  const std::string size = "size=" + std::to_string(4 * page);
  ASSERT_EQ(::mount("tmpfs", "mnt", "tmpfs", 0, size.c_str()), 0);
  const std::string file = GetParam() == "polyreg" ? "mnt/reg2_dat.dat" : "mnt/regdat2.dat";
  const std::string old = "  1.0000000E+0000     2.0000000E+0000\r\n";
  WriteFile(file, old);
  WriteFile("mnt/.reg2_dat.dat.backup", old);
  try {
    TextFileWriter out(file);
    for (int i = 0; i < 100000; ++i) {
      out.WriteRealWidth(i, 16);
      out.WriteFixed(i / 7.0L, 11, 2);
      out.EndLine();
    }
    out.Close();
    FAIL() << "the file system did not fill up";
  } catch (const InputOutputError& e) {
    EXPECT_STREQ(e.what(), "Disk full");
  }
  EXPECT_EQ(ReadFile(file), old);
  EXPECT_EQ(ReadFile("mnt/.reg2_dat.dat.backup"), old);
  EXPECT_EQ(std::distance(fs::directory_iterator("mnt"), {}), 2);
}

INSTANTIATE_TEST_SUITE_P(Programs, UnwritableFolderTest, ::testing::Values("polyreg", "multireg"));

}  // namespace
