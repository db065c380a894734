// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shared/base/runerrors.h"
#include "shared/io/textfile.h"
#include "tests/support/scratchfolder.h"

namespace {

// One file content and the value its first read must give. The comparison is exact, so the
// expected values are written as a single division, such as 123456 / 1000, to round once as the
// reader does.
struct RealCase {
  std::string text;
  long double value;
};

// Each text is a whole file; the first ReadReal gives the value.
class ReadRealValue : public testing::TestWithParam<RealCase> {};

// For "-1.5e+2" the digits give 15 with one decimal, so the scaling is 10^(2 - 1) and the result
// -150. A file with nothing to read gives 0, as do "." and "E5", whose mantissa has no digits;
// 1e-5000 is too small to hold and also becomes 0.
TEST_P(ReadRealValue, ReadsTheToken) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", GetParam().text));
  EXPECT_EQ(in.ReadReal(), GetParam().value) << GetParam().text;
}

// The mantissa is accumulated digit by digit, then scaled once by the power
// of ten (exact up to 10^27, otherwise the correctly rounded power).
INSTANTIATE_TEST_SUITE_P(
    Tokens, ReadRealValue,
    testing::Values(RealCase{"  -1.5e+2\t", -150}, RealCase{".", 0}, RealCase{"E5", 0},
                    RealCase{"-.", 0}, RealCase{"12", 12}, RealCase{"+7", 7},
                    RealCase{"0.1", 1.0L / 10}, RealCase{"123.456", 123456.0L / 1000},
                    RealCase{"1.5E3", 1500}, RealCase{"2.5e-3", 25.0L / 10000},
                    RealCase{"007.50", 7.5}, RealCase{"1e30", std::strtold("1e30", nullptr)},
                    RealCase{"3e-40", 3 / std::strtold("1e40", nullptr)},
                    RealCase{"1e4932", std::strtold("1e4932", nullptr)}, RealCase{"1e-5000", 0},
                    RealCase{"0e99999", 0}, RealCase{"\r\n\r\n \t 42\r\n", 42}, RealCase{"", 0},
                    RealCase{"  \r\n ", 0}, RealCase{"\x1a 5", 0},
                    RealCase{"12\x1a"
                             "34",
                             12}));

class ReadRealInvalid : public testing::TestWithParam<std::string> {};

TEST_P(ReadRealInvalid, RaisesInvalidNumericInput) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", GetParam()));
  try {
    in.ReadReal();
    // Reached only when no exception came. An exception of a type other than InputOutputError is
    // not caught here and fails the test as well.
    FAIL() << "no error for " << GetParam();
  } catch (const InputOutputError& e) {
    EXPECT_EQ(e.code(), 106);
    EXPECT_STREQ(e.what(), "Invalid numeric input");
  }
}

// A comma does not end a token, so "1,5" is refused as a whole and not read as 1. An exponent
// letter needs digits after it: "E" and "1e+" are refused, whereas "E5" is accepted among the
// values above.
INSTANTIATE_TEST_SUITE_P(Tokens, ReadRealInvalid,
                         testing::Values("1,5", "+", "-", "1.5.2", "1e", "1e+", "E", "1x", "--1",
                                         "1e5.0", "0x10", "\xb5"));

// Gives count digits that go up by one from first and wrap after 9: Digits(12, '1') is
// "123456789012".
std::string Digits(int count, char first) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>('0' + (first - '0' + i) % 10);
  return s;
}

// Repeats the reader's own steps. 64 digits exceed the mantissa, so each step may round, and a
// correctly rounded conversion of the whole text could differ in the last place.
long double Accumulate(const std::string& digits) {
  long double v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

// A run of more than 64 characters is no number, whatever it holds: it is
// refused whole with its line, never read as two numbers; 64 are read.
TEST(ReadReal, RefusesARunOfMoreThanSixtyFourCharacters) {
  ScratchFolder scratch;
  // The second run is 70 characters long but its value is just 11.5, so it is the length that is
  // refused and not the size of the number. The third is longer than the reader's 64 KiB buffer.
  for (const std::string& run :
       {Digits(70, '1'), "11.5" + std::string(66, '0'), std::string(100000, '9')}) {
    TextFileReader in(scratch.Write("n.dat", "1 2\n3 " + run + " 5\n"));
    EXPECT_EQ(in.ReadReal(), 1);
    EXPECT_EQ(in.ReadReal(), 2);
    EXPECT_EQ(in.ReadReal(), 3);
    long double value = 0;
    EXPECT_FALSE(in.TryReadReal(value));
    EXPECT_EQ(ErrorBoxMessage(in.InvalidNumberError()),
              "Invalid numeric input.\nLinia 2: un numar are peste 64 de caractere.");
    // The refused run has been consumed to its end: the next number is the 5 behind it, not a
    // remainder of its digits.
    EXPECT_EQ(in.ReadReal(), 5);
  }
  const std::string longest = Digits(64, '1');
  TextFileReader in(scratch.Write("n.dat", longest));
  EXPECT_EQ(in.ReadReal(), Accumulate(longest));
  EXPECT_TRUE(in.AtEnd());
}

TEST(ReadReal, LeavesTheBlankAfterTheTokenUnread) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "  -1.5e+2\tx"));
  EXPECT_EQ(in.ReadReal(), -150);
  // The tab is still there, so a line read after a number starts right behind that number's last
  // character.
  EXPECT_EQ(in.ReadLineText(), "\tx");
}

TEST(ReadReal, NegativeZeroTokenKeepsItsSign) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "-0"));
  long double v = in.ReadReal();
  EXPECT_EQ(v, 0);
  // -0 compares equal to 0, so the check above cannot see the sign; signbit can.
  EXPECT_TRUE(std::signbit(v));
}

TEST(ReadReal, AValueBeyondTheExtendedRangeOverflows) {
  ScratchFolder scratch;
  // 1e4933 lies just past the largest extended value, about 1.19e4932; 1e4932 is still read among
  // the values above.
  TextFileReader in(scratch.Write("n.dat", "1e4933 99e99999"));
  EXPECT_THROW(in.ReadReal(), OverflowError);
  EXPECT_THROW(in.ReadReal(), OverflowError);
}

TEST(ReadReal, AValueBelowTheNormalRangeIsKept) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1e-4940 123e-4945"));
  // 1e-4940 is below the smallest normal value, about 3.4e-4932, and is held with fewer bits,
  // hence the wide tolerance. It is scaled back in two factors because 1e4940 itself cannot be
  // represented: 1e-4940 · 1e4900 = 1e-40, then · 1e40 = 1.
  EXPECT_NEAR(static_cast<double>(in.ReadReal() * 1e4900L * 1e40L), 1.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(in.ReadReal() * 1e4900L * 1e43L), 1.23, 1e-5);
}

TEST(ReadReal, TryReadRealReportsAnInvalidTokenAndGoesOn) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1,5 7"));
  long double v = -1;
  EXPECT_FALSE(in.TryReadReal(v));
  // The failed call has consumed all of "1,5", so the second call starts at 7 and not at the comma
  // or the 5.
  EXPECT_TRUE(in.TryReadReal(v));
  EXPECT_EQ(v, 7);
}

TEST(ReadReal, ARecordCutShortByTheEndIsCompletedWithZeros) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "7"));
  EXPECT_EQ(in.ReadReal(), 7);
  EXPECT_EQ(in.ReadReal(), 0);
}

TEST(ReadReal, NumbersAreTakenInOrderAcrossLines) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1\r\n2 3\r\n4\r\n"));
  EXPECT_EQ(in.ReadReal(), 1);
  EXPECT_EQ(in.ReadReal(), 2);
  in.SkipLine();  // discards the 3
  EXPECT_EQ(in.ReadReal(), 4);
}

TEST(ReadReal, CodeTwentySixEndsTheNumbers) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1 2 \x1a 3 4"));
  EXPECT_EQ(in.ReadReal(), 1);
  EXPECT_EQ(in.ReadReal(), 2);
  // The blank before code 26 is still unread, so this is not yet the end. The next read skips it,
  // meets the code and gives 0; only then does AtEnd hold. SkipLine does not get past the code
  // either, so 3 and 4 stay out of reach.
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.ReadReal(), 0);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(in.AtLineEnd());
  in.SkipLine();
  EXPECT_EQ(in.ReadReal(), 0);
}

TEST(LineOperations, AnEmptyLineAfterARecordIsNotTheEnd) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1 2\r\n\r\n"));
  EXPECT_EQ(in.ReadReal(), 1);
  EXPECT_EQ(in.ReadReal(), 2);
  in.SkipLine();
  EXPECT_FALSE(in.AtEnd());
  // This read passes over the empty line while looking for a number, finds none and gives 0, which
  // leaves the reader at the end.
  EXPECT_EQ(in.ReadReal(), 0);
  EXPECT_EQ(in.ReadReal(), 0);
  EXPECT_TRUE(in.AtEnd());
}

TEST(LineOperations, ReadLineTextDropsLoneCarriageReturns) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "ab\rc\r\nx\x1ay\n\r\nlast"));
  // Reading the text of a line stops before its line end and leaves it there, so SkipLine must
  // follow to reach the next line. Without it the call gives "" again, as the two reads of the
  // empty third line show. Code 26 is an ordinary character here, unlike in the reading of
  // numbers.
  EXPECT_EQ(in.ReadLineText(), "abc");
  EXPECT_TRUE(in.AtLineEnd());
  in.SkipLine();
  EXPECT_EQ(in.ReadLineText(), "x\x1ay");
  in.SkipLine();
  EXPECT_EQ(in.ReadLineText(), "");
  EXPECT_EQ(in.ReadLineText(), "");
  in.SkipLine();
  EXPECT_EQ(in.ReadLineText(), "last");
  EXPECT_TRUE(in.AtEnd());
  in.SkipLine();
  EXPECT_EQ(in.ReadLineText(), "");
}

TEST(LineOperations, SkipLinePassesALoneCarriageReturnAndStopsAtCodeTwentySix) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1\r2\n5\x1a\n6"));
  // The lone CR after 1 does not end the line, so the 2 is skipped with it and the next number is
  // 5. The second SkipLine stops at code 26 and never reaches the 6.
  in.SkipLine();
  EXPECT_EQ(in.ReadReal(), 5);
  in.SkipLine();
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.ReadReal(), 0);
}

TEST(LineOperations, LinesLongerThanTheBufferAreReadWhole) {
  ScratchFolder scratch;
  // The CR LF straddles the reader's 64 KiB buffer boundary.
  std::string line(65535, '7');
  // 65535 digits and the CR fill the first 65536 bytes, so the LF is the first byte of the next
  // buffer. The second line, 200000 bytes long, runs over several buffers.
  TextFileReader in(scratch.Write("n.dat", line + "\r\n" + std::string(200000, '8') + "\n9"));
  EXPECT_EQ(in.ReadLineText(), line);
  in.SkipLine();
  EXPECT_EQ(in.ReadLineText(), std::string(200000, '8'));
  in.SkipLine();
  EXPECT_EQ(in.ReadReal(), 9);
}

struct LineEndCase {
  std::string text;
  bool atLineEnd;
  std::string restOfLine;  // what ReadLineText then returns
};

class AtLineEndCase : public testing::TestWithParam<LineEndCase> {};

// The order of the two calls matters: AtLineEnd consumes the blanks it passes, so " \t 5 6" then
// leaves "5 6". The line end or code 26 that it finds stays unread.
TEST_P(AtLineEndCase, SkipsBlanksOtherThanLineEnds) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", GetParam().text));
  EXPECT_EQ(in.AtLineEnd(), GetParam().atLineEnd);
  EXPECT_EQ(in.ReadLineText(), GetParam().restOfLine);
}

// Control codes such as 1 and 31 count as blanks. A lone CR counts as a line end for AtLineEnd,
// but ReadLineText drops it and reads on, hence "x" in the third case.
INSTANTIATE_TEST_SUITE_P(Texts, AtLineEndCase,
                         testing::Values(LineEndCase{" \t 5 6", false, "5 6"},
                                         LineEndCase{"  \t\r\n5", true, ""},
                                         LineEndCase{"  \rx", true, "x"},
                                         LineEndCase{" \x01\x1f\n5", true, ""},
                                         LineEndCase{"   ", true, ""}, LineEndCase{"", true, ""},
                                         LineEndCase{" \x1a"
                                                     "5",
                                                     true,
                                                     "\x1a"
                                                     "5"}));

// Blanks and line ends count as content here, so "  " is not at the end although no number
// follows; only an empty file or code 26 as the next character is.
TEST(AtEnd, SkipsNothing) {
  ScratchFolder scratch;
  EXPECT_TRUE(TextFileReader(scratch.Write("a", "")).AtEnd());
  EXPECT_TRUE(TextFileReader(scratch.Write("b", "\x1a 1 2")).AtEnd());
  EXPECT_FALSE(TextFileReader(scratch.Write("c", "  ")).AtEnd());
  EXPECT_FALSE(TextFileReader(scratch.Write("d", "\r\n")).AtEnd());
}

}  // namespace
