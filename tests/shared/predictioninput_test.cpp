// SPDX-License-Identifier: GPL-3.0-or-later
// The values a prediction is asked for, typed, pasted or read from a file:
// read as the data files' numbers are and refused with their line.
#include "shared/predict/predictioninput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ValueCase {
  std::string text;
  int32_t width;
  ValueTextRules rules;
  std::vector<std::vector<long double>> rows;  // empty: refused
  std::string refusal;
};

TEST(PredictionValues, ReadAsDataFileNumbersAndRefusedWithTheirLine) {
  const ValueTextRules plain;
  const ValueTextRules sheet{true, ',', "Linia"};
  const std::vector<ValueCase> cases = {
      {"1\n2.5\r\n-3\n", 1, plain, {{1}, {2.5L}, {-3}}, ""},
      {"\n  1700000000  \n\n+.5\n\n", 1, plain, {{1700000000}, {0.5L}}, ""},
      {"1 2\n3 4", 2, plain, {{1, 2}, {3, 4}}, ""},
      {"1,5\t2\n-0,25\t7\n", 2, sheet, {{1.5L, 2}, {-0.25L, 7}}, ""},
      {"1\n2\n\x1a"
       "abc\n",
       1,
       plain,
       {{1}, {2}},
       ""},
      {"1\n2e3\n", 1, plain, {}, "Linia 2: caracter nepermis"},
      {"1\n\n1.2.3\n", 1, plain, {}, "Linia 3: \"1.2.3\" nu este un numar"},
      {"1\n-\n", 1, plain, {}, "Linia 2: \"-\" nu este un numar"},
      {"1\t2\n", 2, plain, {}, "Linia 1: caracter nepermis"},
      {"1 2\n3\n", 2, plain, {}, "Linia 2: se asteapta 2 valori, sunt 1"},
      {"4 5\n", 1, plain, {}, "Linia 1: se asteapta 1 valoare, sunt 2"},
      {"  \n\n", 1, plain, {}, "Introduceti cel putin o valoare"},
      {"1" + std::string(5000, '0') + "\n", 1, plain, {}, "Linia 1: un numar are peste 64"},
      {"2\n" + std::string(64, '1') + "\n11.5" + std::string(66, '0') + "\n",
       1,
       plain,
       {},
       "Linia 3: un numar are peste 64 de caractere."},
      {"1.2.3" + std::string(50, '4') + "\n",
       1,
       plain,
       {},
       "Linia 1: \"1.2.3" + std::string(35, '4') + "\u2026\" nu este un numar"},
  };
  for (const ValueCase& c : cases) {
    if (c.rows.empty()) {
      try {
        ReadValueRows(c.text, c.width, c.rules);
        ADD_FAILURE() << "accepted: " << c.text;
      } catch (const ValueInputError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
      }
      continue;
    }
    const ValueRows got = ReadValueRows(c.text, c.width, c.rules);
    EXPECT_EQ(got.Rows, c.rows) << c.text;
  }
  EXPECT_EQ(ReadValueList("1,2.5, 4").Rows,
            (std::vector<std::vector<long double>>{{1}, {2.5L}, {4}}));
  const struct {
    const char* list;
    const char* refusal;
  } lists[] = {
      {"1,x", "Valoarea 2: caracter nepermis"},
      {"1,2,3a", "Valoarea 3: caracter nepermis"},
      {"1,,2", "Valoarea 2: lipseste (doua virgule la rand sau o virgula la inceput)"},
      {",1", "Valoarea 1: lipseste (doua virgule la rand sau o virgula la inceput)"},
      {"1, ", "Valoarea 2: lipseste (o virgula la sfarsit)"},
      {"1,11.50000000000000000000000000000000000000000000000000000000000000000000",
       "Valoarea 2: un numar are peste 64 de caractere."},
  };
  for (const auto& c : lists) {
    try {
      ReadValueList(c.list);
      ADD_FAILURE() << "accepted: " << c.list;
    } catch (const ValueInputError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
    }
  }
}

// Values after a Ctrl-Z that ended the text are not read, with a word.
TEST(PredictionValues, DataAfterACtrlZIsNamed) {
  const ValueRows rows = ReadValueRows("1\n2\n\x1a\r\n3\n", 1);
  EXPECT_EQ(rows.Rows, (std::vector<std::vector<long double>>{{1}, {2}}));
  EXPECT_EQ(rows.Warnings,
            (std::vector<std::string>{
                "Datele de dupa caracterul Ctrl-Z de pe linia 3 nu au fost citite."}));
  EXPECT_EQ(ReadValueRows("1\n\x1a", 1).Warnings, std::vector<std::string>{});
}

}  // namespace
