// SPDX-License-Identifier: GPL-3.0-or-later
// The Romanian lines that tell the user why a data file does not load as it
// stands, or what to look at in one that loaded with lines of unequal
// length. The error lines go under the error's own text in its box.
#pragma once

#include <cstdint>
#include <string>

// n and its noun as Romanian counts them: "1 punct", "5 puncte",
// "20 de puncte", "101 puncte".
std::string CountedNoun(int64_t n, const char* one, const char* many);

inline constexpr const char* kEmptyFileDetail = "Fisierul este gol.";

// "Fisierul are 101 puncte; programul primeste cel mult 100."
std::string TooManyPointsDetail(int64_t points, int32_t limit);
// "Fisierul are 51 de determinari; programul primeste cel mult 50."
std::string TooManyRowsDetail(int64_t rows, int32_t limit);
// "Linia 1 are 51 de numere; programul primeste cel mult 50 de parametri."
std::string TooManyParamsDetail(int32_t line, int32_t numbers, int32_t limit);

// Data after a Ctrl-Z that ended the text: "Datele de dupa caracterul
// Ctrl-Z de pe linia 6 nu au fost citite."
std::string DataAfterCtrlZWarning(int32_t line);

// A point file whose line holds other than the two numbers of a point.
std::string UnevenPointLineWarning(int32_t line, int32_t count);
// A table file whose line holds other than the first line's count.
std::string UnevenTableLineWarning(int32_t line, int32_t count, int32_t firstLine,
                                   int32_t firstCount);
