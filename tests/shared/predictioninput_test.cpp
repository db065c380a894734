// SPDX-License-Identifier: GPL-3.0-or-later
// The values a prediction is asked for, typed, pasted or read from a file:
// read as the data files' numbers are and refused with their line.
#include "predictioninput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ValueCase {
  std::string text;
  int32_t width;
  ValueTextRules rules;
  std::vector<std::vector<long double>> rows;  // empty: refused
  const char* refusal;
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
      {"1" + std::string(5000, '0') + "\n", 1, plain, {}, "Linia 1: "},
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
  EXPECT_EQ(ReadValueList("1,2.5,,4").Rows,
            (std::vector<std::vector<long double>>{{1}, {2.5L}, {4}}));
  EXPECT_THROW(ReadValueList("1,x"), ValueInputError);
  try {
    ReadValueList("1,2,3a");
  } catch (const ValueInputError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Valoarea 3: ", 0), 0u) << e.what();
  }
}

}  // namespace
