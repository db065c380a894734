// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "shared/base/runerrors.h"
#include "shared/numbers/numberformats.h"

namespace {

TEST(ParseInteger, AcceptsDecimalAndHexadecimalTexts) {
  const std::pair<const char*, int> table[] = {{" 12", 12},
                                               {"12", 12},
                                               {"+12", 12},
                                               {"-12", -12},
                                               {"0", 0},
                                               {"-0", 0},
                                               {"007", 7},
                                               {"$1F", 31},
                                               {"0x1F", 31},
                                               {"0X1f", 31},
                                               {"x10", 16},
                                               {"X10", 16},
                                               {"$FFFFFFFF", -1},
                                               {"$80000000", INT_MIN},
                                               {"$7fffffff", INT_MAX},
                                               {"$0000000000FF", 255},
                                               {"-2147483648", INT_MIN},
                                               {"2147483647", INT_MAX},
                                               {"   -5", -5},
                                               {"0000000000000000000042", 42}};
  for (const auto& [text, value] : table) EXPECT_EQ(ParseInteger(text), value) << text;
}

TEST(ParseInteger, RefusesEverythingElse) {
  const char* table[] = {
      "12 ", "",     " ",   "+",   "-",   "2147483648", "-2147483649", "$100000000",
      "-$1", "+0x1", "$",   "0x",  "x",   "1 2",        "\t12",        "12\t",
      "1a",  "12x",  "1.0", "1e3", "--1", "$G",         "0x-1",        "99999999999999999999"};
  for (const char* text : table) EXPECT_EQ(ParseInteger(text), std::nullopt) << text;
}

TEST(TakeInteger, ARefusedTextRaisesTheConversionError) {
  EXPECT_EQ(TakeInteger(" 12"), 12);
  const std::pair<const char*, const char*> table[] = {
      {"12 ", "'12 ' is not a valid integer value"},
      {"", "'' is not a valid integer value"},
      {"abc", "'abc' is not a valid integer value"}};
  for (const auto& [text, message] : table) {
    try {
      TakeInteger(text);
      FAIL() << text;
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

}  // namespace
