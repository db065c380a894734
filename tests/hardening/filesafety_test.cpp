// SPDX-License-Identifier: GPL-3.0-or-later
// regfit against a hostile folder, one table of cases under the watchdog of
// RunRegfitLine: a full disk, a file-size limit, look-alike backups, a
// folder that may be written but not read, a folder held by another run
// (and the flock of a shell, which is no run's),
// refusals read by a JSON consumer. Every case starts from a folder with a
// complete earlier run and the user's own copies, and checks the exact
// message, that the earlier reports stay byte for byte, and that every
// other file stays.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "tests/hardening/runs.h"
#include "tests/support/heldfolder.h"
#include "tests/support/regfitruns.h"
#include "tests/support/scratchfolder.h"

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

const std::string kPoints3 = "1 1\n2 4\n3 9.5\n4 15\n5 26\n";
const std::string kPoints2 = "1 2\n2 3\n3 5.5\n4 8\n";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Files Contents() {
  Files files;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename();
    files[name] = entry.is_regular_file() ? Bytes(name) : "(not a file)";
  }
  return files;
}

bool PrivateMounts() {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool CanRunAsNobody() {
  return ::geteuid() == 0 && std::system("command -v setpriv >/dev/null") == 0;
}

std::string Here() {
  return fs::current_path().lexically_normal().string();
}

enum class Needs { Nothing, SmallDisk, OrdinaryUser, HeldFolder };

struct Case {
  const char* name;
  Needs needs;
  std::string prepare;  // bash, before the folder is taken in
  std::string line;     // bash, where `regfit` is the program
  int status;
  std::string (*out)();  // exactly what regfit prints
  std::string (*err)();
  bool changes;  // the run replaces the reports
};

std::string Nothing() {
  return "";
}

const std::string kAsNobody =
    "setpriv --reuid=nobody --regid=nogroup --clear-groups '" REGFIT_PATH "'";

const Case kCases[] = {
    {"full disk", Needs::SmallDisk, "head -c 200000 /dev/zero >filler 2>/dev/null || true",
     "regfit poly --degree 2 q.txt", 1, Nothing,
     [] { return std::string("Disk full.\nDiscul este plin.\n"); }, false},
    {"full disk, multi", Needs::SmallDisk, "head -c 200000 /dev/zero >filler 2>/dev/null || true",
     "regfit multi --output 2 --inputs 1,3 t.txt", 1, Nothing,
     [] { return std::string("Disk full.\nDiscul este plin.\n"); }, false},
    {"file-size limit", Needs::Nothing, "", "ulimit -f 1; regfit poly --degree 2 big.txt", 1,
     Nothing,
     [] {
       return std::string(
           "I/O error 27.\nFisierul ar depasi marimea maxima de fisier (ulimit -f) permisa "
           "programului.\n");
     },
     false},
    {"look-alike backups survive a good run", Needs::Nothing, "",
     "regfit poly --degree 2 q.txt >/dev/null && regfit multi --output 2 --inputs 1,3 t.txt "
     ">/dev/null",
     0, Nothing, Nothing, true},
    {"a run that holds the folder is waited for, then given up", Needs::HeldFolder, "",
     "regfit poly --degree 2 q.txt --lock-timeout 1.5", 1, Nothing,
     [] {
       return "waiting for another run in " + Here() + "\nAlta rulare foloseste folderul \"" +
              Here() + "\" de peste 1.5 s. Rularea a fost oprita, fisierele de rezultate au " +
              "ramas neschimbate.\n";
     },
     false},
    {"a run that holds the folder, and no time to wait", Needs::HeldFolder, "",
     "regfit poly --degree 2 q.txt --lock-timeout 0", 1, Nothing,
     [] {
       return "Alta rulare foloseste acum folderul \"" + Here() +
              "\", iar rularea nu avea voie sa astepte. Fisierele de rezultate au ramas "
              "neschimbate.\n";
     },
     false},
    // Runs take turns through a lock of their own, which a shell's flock
    // neither holds nor blocks.
    {"a lock this shell holds is no run's", Needs::Nothing, "",
     "exec 9<. && flock 9 && regfit poly --degree 2 q.txt --lock-timeout 1.5 9<&- >/dev/null", 0,
     Nothing, Nothing, true},
    {"a lock regfit was started under is its own", Needs::Nothing, "",
     "flock . '" REGFIT_PATH
     "' poly --degree 2 q.txt --lock-timeout 5 >/dev/null && exec 9<. && flock 9 && "
     "regfit multi --output 2 --inputs 1,3 t.txt --lock-timeout 5 >/dev/null",
     0, Nothing, Nothing, true},
    {"a folder that may be written but not read", Needs::OrdinaryUser, "chmod 0333 .",
     kAsNobody + " poly --degree 2 q.txt --json", 1,
     [] {
       return "{\"refused\":\"Folderul \\\"" + Here() +
              "\\\" poate fi scris, dar nu si citit, asa ca rularile din el nu pot fi ferite una "
              "de alta. Dati folderului drept de citire sau scrieti rezultatele in alt "
              "folder.\"}\n";
     },
     [] {
       return "Folderul \"" + Here() +
              "\" poate fi scris, dar nu si citit, asa ca rularile din el nu pot fi ferite una de "
              "alta. Dati folderului drept de citire sau scrieti rezultatele in alt folder.\n";
     },
     false},
    {"--json: a missing file", Needs::Nothing, "",
     "regfit poly --degree 2 none.txt --json 2>/dev/null", 1,
     [] {
       return std::string(
           "{\"error\":\"File not found.\",\"detail\":\"Fisierul sau directorul lui nu "
           "exista.\"}\n");
     },
     Nothing, false},
    {"--json: a pipe", Needs::Nothing, "mkfifo pipe", "regfit poly --degree 2 pipe --json", 1,
     [] {
       return std::string(
           "{\"refused\":\"Fisierul \\\"pipe\\\" nu este un fisier obisnuit (ci un dispozitiv, un "
           "canal sau un socket) si nu poate fi folosit.\"}\n");
     },
     [] {
       return std::string(
           "Fisierul \"pipe\" nu este un fisier obisnuit (ci un dispozitiv, un canal sau un "
           "socket) si nu poate fi folosit.\n");
     },
     false},
    {"--json: a number that cannot be read", Needs::Nothing, "printf '1 2\\n3 1.2.3\\n' >bad.txt",
     "regfit poly --degree 1 bad.txt --json 2>/dev/null", 1,
     [] {
       return std::string(
           "{\"error\":\"Invalid numeric input.\",\"detail\":\"Linia 2: '1.2.3' nu este un "
           "numar.\"}\n");
     },
     Nothing, false},
    {"--json: a data file that is a report", Needs::Nothing, "cp q.txt reg1_dat.dat",
     "regfit poly --degree 1 reg1_dat.dat --json 2>/dev/null", 1,
     [] {
       return std::string(
           "{\"refused\":\"Fisierul de date este chiar fisierul de rezultate \\\"reg1_dat.dat\\\", "
           "pe care calculul l-ar suprascrie. Mutati sau redenumiti fisierul de date.\"}\n");
     },
     Nothing, false},
    {"--json: a usage error", Needs::Nothing, "", "regfit poly --degree 2 q.txt --json --frob", 2,
     [] { return std::string("{\"usage_error\":\"unknown option '--frob'\"}\n"); },
     [] { return std::string("regfit: unknown option '--frob'\n"); }, false},
    {"--json: standard input is named -", Needs::Nothing, "",
     "regfit poly --degree 2 - --json <q.txt | grep -o '\"file\":\"[^\"]*\"'", 0,
     [] { return std::string("\"file\":\"-\"\n"); }, Nothing, true},
    {"--json: a name that is not UTF-8", Needs::Nothing,
     std::string("cp q.txt $'") + "m\\xe3sur\\xe2tori.txt'",
     std::string("regfit poly --degree 2 $'") +
         "m\\xe3sur\\xe2tori.txt' --json | grep -o '\"file\":\"[^\"]*\"'",
     0, [] { return std::string("\"file\":\"m\\\\xE3sur\\\\xE2tori.txt\"\n"); }, Nothing, true},
    {"-- ends the options", Needs::Nothing, "cp q.txt ./--json",
     "regfit poly --degree 2 -- --json | head -c 35", 0,
     [] { return std::string("\nGradul polinomului de regresie = 2"); }, Nothing, true},
};

class FileSafetyTest : public ScratchFolderTest, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    ::chmod(".", 0700);
    if (mounted_) {
      fs::current_path(Folder());
      ::umount2("disk", MNT_DETACH);
    }
    ScratchFolderTest::TearDown();
  }

  // The earlier run's reports and the user's copies beside them.
  void MakeFolder() {
    WriteFile("q.txt", kPoints2);
    WriteFile("c.txt", kPoints3);
    WriteFile("t.txt", kGoodTable);
    std::string big;
    for (int i = 1; i <= 20; ++i) big += std::to_string(i) + " " + std::to_string(i * i + 3) + "\n";
    WriteFile("big.txt", big);
    ASSERT_EQ(RunRegfitLine("regfit poly --degree 3 c.txt && regfit multi --output 2 --inputs 1,3 "
                            "t.txt")
                  .status,
              0);
    for (const char* copy : {".reg1_dat.dat.backup", ".reg2_dat.dat.june25", ".regdat1.dat.v2copy",
                             ".reg1_dat.dat.abc123"}) {
      WriteFile(copy, "the user's own copy\r\n");
    }
  }

  bool mounted_ = false;
};

TEST_P(FileSafetyTest, KeepsTheFilesAndSaysWhatHappened) {
  const Case& c = GetParam();
  if (c.needs == Needs::SmallDisk) {
    if (!PrivateMounts()) GTEST_SKIP() << "no permission to mount a small file system here";
    fs::create_directory("disk");
    ASSERT_EQ(::mount("tmpfs", "disk", "tmpfs", 0, "size=64k"), 0);
    mounted_ = true;
    fs::current_path("disk");
  }
  if (c.needs == Needs::OrdinaryUser && !CanRunAsNobody()) {
    GTEST_SKIP() << "runs as an ordinary user need root and setpriv; not tried";
  }
  if (c.needs == Needs::OrdinaryUser) ::chmod(Folder().parent_path().c_str(), 0755);
  MakeFolder();
  if (!c.prepare.empty()) {
    ASSERT_EQ(RunRegfitLine(c.prepare).status, 0);
  }
  const Files before = Contents();

  std::optional<HeldFolder> other;
  if (c.needs == Needs::HeldFolder) {
    other.emplace(".");
    ASSERT_TRUE(other->Held());
  }
  const RegfitOutcome r = RunRegfitLine(c.line);
  other.reset();
  ::chmod(".", 0700);
  ASSERT_FALSE(r.hung);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, c.out());
  EXPECT_EQ(r.err, c.err());

  const Files after = Contents();
  for (const auto& [name, bytes] : before) {
    const bool report = name.size() > 3 && name.starts_with("reg") && name.ends_with(".dat");
    if (c.changes && report) continue;
    ASSERT_TRUE(after.contains(name)) << name << " is gone";
    EXPECT_EQ(after.at(name), bytes) << name << " changed";
  }
  // Nothing is left beside them, least of all a new file that lost its way.
  for (const auto& [name, bytes] : after) EXPECT_TRUE(before.contains(name)) << name << " is new";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p)))
      name += *p;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSafetyTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
