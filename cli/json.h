// SPDX-License-Identifier: GPL-3.0-or-later
// The --json document: the report's values and every statistic, for
// scripts. The schema is in the README and in regfit(1). A value the data
// leave undefined is null.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "polyreg/core/degreecomparison.h"
#include "shared/fit/leastsquares.h"

using Json = nlohmann::ordered_json;

// A number as a double, whose text keeps enough digits to read it back; a
// value beyond the range of a double (a p-value of 1e-500) as a decimal
// literal of 17 significant digits, which JSON allows; null for a value the
// data leave undefined or that is not finite. Print the document with
// PrintJson, which writes such literals.
Json JsonNumber(const Statistic& value);

// The "statistics" object of both subcommands.
Json StatisticsJson(const FitGoodness& fit);
// The "degrees" array of poly.
Json DegreesJson(const DegreeComparison& comparison);
// The "inputs" array of multi: each input's parameter and variance inflation.
// Each input's "name" is its column's name where the table has names
// (from an import's header), else "x1", "x2", ...
Json InputsJson(const FitGoodness& fit, const std::vector<int32_t>& parameters,
                const std::vector<std::string>& columnNames);

// A refused file or selection: the message on a line of its own, or the
// document {"refused": message}. Returns the exit status 1.
int PrintRefusal(bool json, const std::string& message);

// The document on one line of standard output.
void PrintJson(const Json& document);
