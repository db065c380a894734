// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of regfit's plain output (--stats, --diagnostics, predict):
// "name value" lines and tables whose columns are separated by single
// blanks. Numbers have 17 significant digits; a value the data leave
// undefined is n/a.
#pragma once

#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"

// The one form of a number in regfit's output, also of a JSON number
// literal beyond the double range.
std::string NumberText(long double value);
// NumberText, or n/a.
std::string StatisticText(const Statistic& value);
const char* YesNo(bool value);

void PrintNameValue(const std::string& name, const std::string& value);
void PrintTableRow(const std::vector<std::string>& cells);
