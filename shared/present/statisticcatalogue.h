// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of a fit that every front end shows, one row each: the
// name regfit --stats prints, the name in the JSON "statistics" object, the
// label on the windows' statistics page, the value and how it is written.
// Each front end shows them in an order of its own, kept here beside the
// rows: scripts read --stats by position, and the page groups them in
// lines. The tables (coefficients, analysis of variance, variance
// inflation, degrees) are not rows; each front end lays them out itself.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/fit/leastsquares.h"

// A real number; a whole number (a count); yes or no; a sentence.
enum class StatisticFormat { Real, Count, YesNo, Text };

struct StatisticValue {
  // Real, Count and YesNo (1 or 0); absent where the data leave it undefined.
  Statistic Number;
  // Text; empty where there is nothing to say.
  std::string Text;
  // Of a test statistic, shown after its label on the page: "F(1, 38)".
  std::vector<int32_t> DegreesOfFreedom;

  // A Count; absent where the data leave it undefined.
  std::optional<int32_t> Whole() const;
  // A YesNo.
  bool Yes() const { return Number && *Number != 0; }
};

struct StatisticRow {
  std::string_view Key;       // in regfit --stats, and in the orders below
  std::string_view JsonName;  // in the JSON "statistics" object
  std::string_view Label;     // on the page, before " = "; none: the text alone
  StatisticValue (*Get)(const FitGoodness& fit);
  StatisticFormat Format;
};

// One row of the page's lines, with the text that goes before it.
struct PageItem {
  std::string_view Key;
  std::string_view Before;
};

// The lists of keys each front end goes through, in its order.
struct StatisticOrders {
  // --stats of an estimable model: the lines before the coefficients'
  // standard errors (se_a0, ...) and those after them.
  std::span<const std::string_view> StatsHead;
  std::span<const std::string_view> StatsTail;
  // --stats of a model that cannot be estimated.
  std::span<const std::string_view> StatsUnestimable;
  // The JSON members before the coefficient and variance tables, inside the
  // variance table after its rows, and after the tables.
  std::span<const std::string_view> JsonHead;
  std::span<const std::string_view> JsonAnova;
  std::span<const std::string_view> JsonTail;
  std::span<const std::string_view> JsonUnestimable;
  // The page's lines after the size of the problem, each a list of items.
  std::span<const std::span<const PageItem>> PageLines;
};

const StatisticOrders& Orders();

// The row of a key that the orders name.
const StatisticRow& FindStatistic(std::string_view key);
