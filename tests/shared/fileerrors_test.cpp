// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "shared/base/runerrors.h"
#include "shared/datafile/datacheck.h"
#include "shared/io/fileopen.h"
#include "shared/io/textfile.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/openfilecount.h"
#include "tests/support/scratchfolder.h"

namespace {

// Returns the code of the InputOutputError the action raises, or 0 if it raises nothing. An
// exception of another type passes through and fails the test.
int CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const InputOutputError& e) {
    return e.code();
  }
  return 0;
}

TEST(IoErrorMessages, FollowTheCodeTable) {
  // 103 and 28 have no text of their own and show the number instead.
  const std::pair<int, const char*> table[] = {
      {2, "File not found"},          {3, "Invalid filename"},          {4, "Too many open files"},
      {5, "File access denied"},      {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"}, {103, "I/O error 103"},           {28, "I/O error 28"}};
  for (const auto& [code, message] : table) {
    InputOutputError e(code);
    EXPECT_EQ(e.code(), code);
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(ErrorBoxText, AddsAPeriodAfterACharacterAboveCode46) {
  // The period is itself code 46, so a text ending in one gets no second. '/' is 47 and gets one;
  // '-', ')' and the blank lie below. The byte 0xE9 must compare as 233, not as a negative char,
  // and an empty text has no last character to look at.
  const std::pair<const char*, const char*> table[] = {
      {"File not found", "File not found."},
      {"", ""},
      {"Ends in a point.", "Ends in a point."},
      {"code 47 /", "code 47 /."},
      {"digit 9", "digit 9."},
      {"minus -", "minus -"},
      {"bracket )", "bracket )"},
      {"blank ", "blank "},
      {"'' is not a valid integer value", "'' is not a valid integer value."},
      {"accent \xe9", "accent \xe9."}};
  for (const auto& [text, shown] : table) EXPECT_EQ(ErrorBoxText(text), shown) << text;
}

// An errno value outside the table keeps its number and the generic text,
// even where the number is also one of the table's codes (EIO is 5). The
// line under the text says what the system's reason means.
TEST(ErrorFromErrno, MapsTheSystemsRefusals) {
  // Several reasons share one code and message, as ENOSPC and EDQUOT do with 101, and only the
  // detail may tell them apart. EBUSY shows the fallback detail, which carries the number. The
  // numbers written into the texts, such as 40 for ELOOP, are those of Linux.
  const std::tuple<int, int, const char*, const char*> table[] = {
      {ENOENT, 2, "File not found", "Fisierul sau directorul lui nu exista."},
      {ENAMETOOLONG, 3, "Invalid filename", "Numele fisierului este prea lung."},
      {ENOTDIR, 3, "Invalid filename", "O parte a caii nu este un director."},
      {EMFILE, 4, "Too many open files", "Sunt deschise prea multe fisiere."},
      {ENFILE, 4, "Too many open files", "Sunt deschise prea multe fisiere."},
      {EACCES, 5, "File access denied", "Nu aveti drept de acces la fisier sau la directorul lui."},
      {EPERM, 5, "File access denied", "Nu aveti drept de acces la fisier sau la directorul lui."},
      {EROFS, 5, "File access denied", "Discul poate fi doar citit."},
      {EISDIR, 5, "File access denied", "Este un director, nu un fisier."},
      {ENOSPC, 101, "Disk full", "Discul este plin."},
      {EDQUOT, 101, "Disk full", "Spatiul permis pe disc s-a terminat."},
      {EIO, EIO, "I/O error 5", "Citirea sau scrierea fisierului a esuat in sistem."},
      {EBUSY, EBUSY, "I/O error 16", "Sistemul a refuzat operatia cu fisierul (eroarea 16)."},
      {EFBIG, EFBIG, "I/O error 27",
       "Fisierul ar depasi marimea maxima de fisier (ulimit -f) permisa programului."},
      {ELOOP, ELOOP, "I/O error 40",
       "Numele trece prin prea multe legaturi simbolice, probabil o bucla de legaturi."}};
  for (const auto& [err, code, message, detail] : table) {
    const InputOutputError e = ErrorFromErrno(err);
    EXPECT_EQ(e.code(), code) << err;
    EXPECT_STREQ(e.what(), message) << err;
    EXPECT_EQ(e.Detail(), detail) << err;
  }
}

TEST(OpenForReading, RefusalsRaiseTheirCodes) {
  ScratchFolder scratch;
  std::string file = scratch.Write("data.dat", "1 2");
  // The empty name must give 3, although the system reports it as ENOENT, which maps to 2. The
  // 5000 characters exceed the system's name limit, and a path below a plain file gives ENOTDIR.
  // Path("") stands for the folder itself.
  const std::pair<std::string, int> table[] = {{scratch.Path("missing.dat"), 2},
                                               {"", 3},
                                               {std::string(5000, 'n'), 3},
                                               {file + "/inside", 3},
                                               {scratch.Path(""), 5}};
  // Names of their own, not a structured binding: clang before 16 cannot
  // capture one in a lambda, and clang-tidy would not compile this file.
  for (const auto& row : table) {
    const std::string& name = row.first;
    const int code = row.second;
    EXPECT_EQ(CodeOf([&] { TextFileReader in(name); }), code) << name;
    // 42 is an arbitrary mark: if it is still there afterwards, CheckDataFile raised its error
    // before storing a verdict.
    int verdict = 42;
    EXPECT_EQ(CodeOf([&] { CheckDataFile(name, verdict); }), code) << name;
    EXPECT_EQ(verdict, 42) << "the verdict is not written when the file cannot be opened";
  }
}

TEST(OpenForReading, AFileWithoutReadPermissionIsAccessDenied) {
  // The superuser can open the file whatever its mode, so the refusal expected below would not
  // come.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  ScratchFolder scratch;
  std::string file = scratch.Write("locked.dat", "1");
  ::chmod(file.c_str(), 0);
  // Written out instead of using CodeOf because the message is checked as well as the code. FAIL
  // is reached only if the constructor accepts the file.
  try {
    TextFileReader in(file);
    FAIL();
  } catch (const InputOutputError& e) {
    EXPECT_EQ(e.code(), 5);
    EXPECT_EQ(ErrorBoxText(e.what()), "File access denied.");
  }
}

TEST(OpenForWriting, RefusalsRaiseTheirCodes) {
  ScratchFolder scratch;
  std::string file = scratch.Write("data.dat", "1 2");
  // For writing, a missing file is no error, so code 2 is provoked with a missing folder on the
  // way.
  const std::pair<std::string, int> table[] = {{scratch.Path("no/such/folder.dat"), 2},
                                               {"", 3},
                                               {std::string(5000, 'n'), 3},
                                               {file + "/inside", 3},
                                               {scratch.Path(""), 5}};
  for (const auto& row : table) {
    const std::string& name = row.first;
    EXPECT_EQ(CodeOf([&] { TextFileWriter out(name); }), row.second) << name;
  }
}

TEST(FilesAreClosed, OnEveryPathErrorsIncluded) {
  ScratchFolder scratch;
  std::string data = scratch.Write("bad.dat", "1 x 3");
  // Counted after the scratch folder and its file are made, so that whatever they hold open is in
  // both counts.
  const int before = OpenFileCount();
  // The first ReadReal takes 1 and the second meets x, so the error leaves while the file is open
  // and unwinding has to close it.
  EXPECT_EQ(CodeOf([&] {
              TextFileReader in(data);
              in.ReadReal();
              in.ReadReal();
            }),
            106);
  // Here the constructor itself throws, and C++ then does not run the reader's destructor, so
  // anything already opened must be released another way.
  EXPECT_EQ(CodeOf([&] { TextFileReader in(scratch.Path("")); }), 5);
  {
    const FileSizeLimit limit(0);
    // The write and the Close are both inside the action, because buffered text may reach the
    // disk, and fail, only at Close. EFBIG is outside the table and keeps its own number.
    EXPECT_EQ(CodeOf([&] {
                TextFileWriter out(scratch.Path("out.dat"));
                out.WriteText("lost");
                out.Close();
              }),
              EFBIG);
  }
  int verdict = 0;
  // Bad content is reported through the verdict and not by an exception, so this path ends
  // normally and must close the file too.
  CheckDataFile(data, verdict);
  EXPECT_NE(verdict, 0);
  // One comparison covers the four paths above; a descriptor left open by one of them makes the
  // count differ.
  EXPECT_EQ(OpenFileCount(), before);
}

TEST(ClosedFiles, RefuseFurtherUse) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1 2"));
  in.Close();
  // The numbers are still unread, so the error comes from the closed file and not from the end of
  // the data, which would be code 100.
  EXPECT_EQ(CodeOf([&] { in.ReadReal(); }), 103);
  TextFileWriter out(scratch.Path("out.txt"));
  out.Close();
  // The writer's destructor still runs after this, so it has to cope with a file that is already
  // closed.
  EXPECT_EQ(CodeOf([&] { out.WriteText("x"); }), 103);
}

}  // namespace
