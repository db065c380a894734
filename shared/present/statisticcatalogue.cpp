// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/statisticcatalogue.h"

#include <algorithm>
#include <array>

#include "shared/present/fitmessages.h"

namespace {

using enum StatisticFormat;

// Holds the statistics as a compile-time table whose rows pair names and a format with a function
// that reads the value from a fit, and beside it the lists of keys in display order. A caller
// takes a list from Orders, finds each key's row with FindStatistic and calls its Get. The small
// builders before the table put each value in the member that its row's format reads. Consistent
// checks rows and lists against each other during compilation, and FindStatistic relies on that
// instead of checking its search.
StatisticValue Value(const Statistic& number) {
  return {number, {}, {}};
}

StatisticValue Whole(const std::optional<int32_t>& count) {
  // An absent count leaves the whole value empty, so it can be told from a count of zero.
  if (!count) return {};
  // A long double holds every int32_t exactly, so StatisticValue::Whole gets the same count back.
  return {static_cast<long double>(*count), {}, {}};
}

StatisticValue Flag(bool value) {
  return {value ? 1.0L : 0.0L, {}, {}};
}

StatisticValue Sentence(std::string text) {
  return {std::nullopt, std::move(text), {}};
}

// The JSON list for models that cannot be estimated also names residual_df, so this is asked for
// them too and then gives no number instead of a meaningless difference.
std::optional<int32_t> ResidualDf(const FitGoodness& f) {
  if (!f.Estimable()) return std::nullopt;
  return f.ResidualDegreesOfFreedom();
}

// Each statistic once. A new one is a row here and its key in the orders
// of the front ends that show it, below (HACKING.md, "Adding a statistic").
constexpr std::array kRows = {
    StatisticRow{"observations", "observations", "",
                 [](const FitGoodness& f) { return Whole(f.Observations); }, Count},
    StatisticRow{"parameters", "parameters", "",
                 [](const FitGoodness& f) { return Whole(f.Parameters); }, Count},
    StatisticRow{"residual_df", "residual_df", "",
                 [](const FitGoodness& f) { return Whole(ResidualDf(f)); }, Count},
    StatisticRow{"rank", "rank", "", [](const FitGoodness& f) { return Whole(f.Rank); }, Count},
    StatisticRow{"degenerate", "degenerate", "",
                 [](const FitGoodness& f) { return Sentence(f.DegenerateReason); }, Text},
    StatisticRow{"exact_fit", "exact_fit", "",
                 [](const FitGoodness& f) { return Flag(f.ExactFit); }, YesNo},
    StatisticRow{"exact_fit_note", "", "",
                 [](const FitGoodness& f) { return Sentence(f.ExactFit ? kExactFitText : ""); },
                 Text},
    StatisticRow{"R2", "r_squared", "R²", [](const FitGoodness& f) { return Value(f.RSquared); },
                 Real},
    StatisticRow{"adjusted_R2", "adjusted_r_squared", "R² ajustat",
                 [](const FitGoodness& f) { return Value(f.AdjustedRSquared); }, Real},
    StatisticRow{"standard_error", "residual_standard_error",
                 "eroarea standard a regresiei s = √(SSR / (n - p))",
                 [](const FitGoodness& f) { return Value(f.StandardError); }, Real},
    StatisticRow{"confidence_level", "confidence_level", "",
                 [](const FitGoodness&) { return Value(kConfidenceLevel); }, Real},
    StatisticRow{"t_quantile", "t_quantile", "",
                 [](const FitGoodness& f) { return Value(f.TQuantile); }, Real},
    StatisticRow{
        "F", "f", "F",
        [](const FitGoodness& f) {
          // The regression's degrees of freedom come first, then the residual ones; ItemText
          // prints them in this order behind the label, as in "F(1, 38)".
          return StatisticValue{
              f.FStatistic, {}, {f.Regression.DegreesOfFreedom, f.ResidualDegreesOfFreedom()}};
        },
        Real},
    StatisticRow{"F_p_value", "p_value", "p", [](const FitGoodness& f) { return Value(f.FPValue); },
                 Real},
    StatisticRow{"AIC", "aic", "AIC", [](const FitGoodness& f) { return Value(f.Aic); }, Real},
    StatisticRow{"BIC", "bic", "BIC", [](const FitGoodness& f) { return Value(f.Bic); }, Real},
    StatisticRow{"AICc", "aicc", "AICc", [](const FitGoodness& f) { return Value(f.CorrectedAic); },
                 Real},
    StatisticRow{"trusted_digits", "", "",
                 [](const FitGoodness& f) { return Whole(f.Precision.TrustedDigits()); }, Count},
    StatisticRow{"report_sum_of_squares", "", "",
                 [](const FitGoodness& f) { return Value(f.Precision.ReportResidualSquares); },
                 Real},
    StatisticRow{"precision_warning", "", "",
                 [](const FitGoodness& f) { return Flag(f.Precision.DigitsLost()); }, YesNo},
    StatisticRow{"precision", "", "",
                 [](const FitGoodness& f) { return Sentence(PrecisionText(f.Precision)); }, Text},
};

// The goodness-of-fit lines first, in the order scripts already read them.
constexpr auto kStatsHead =
    std::to_array<std::string_view>({"R2", "adjusted_R2", "standard_error"});
// Scripts read these lines by position, so a new key belongs at the end; one put in between would
// shift all that follow it.
constexpr auto kStatsTail = std::to_array<std::string_view>(
    {"observations", "parameters", "residual_df", "rank", "exact_fit", "confidence_level",
     "t_quantile", "F", "F_p_value", "AIC", "BIC", "trusted_digits", "report_sum_of_squares",
     "precision_warning", "precision", "exact_fit_note", "AICc"});
constexpr auto kStatsUnestimable =
    std::to_array<std::string_view>({"observations", "parameters", "rank", "degenerate"});

// Names "degenerate" for estimable models as well, unlike the --stats lists, which keep it for the
// others.
constexpr auto kJsonHead = std::to_array<std::string_view>(
    {"observations", "parameters", "rank", "degenerate", "residual_df", "exact_fit", "R2",
     "adjusted_R2", "standard_error", "confidence_level", "t_quantile"});
constexpr auto kJsonAnova = std::to_array<std::string_view>({"F", "F_p_value"});
constexpr auto kJsonTail = std::to_array<std::string_view>({"AIC", "BIC", "AICc"});
constexpr auto kJsonUnestimable = std::to_array<std::string_view>(
    {"observations", "parameters", "rank", "residual_df", "degenerate"});

// The text before an item is written only if the item itself has text, so separators sit in front
// of items and the first has none.
constexpr auto kGoodnessLine =
    std::to_array<PageItem>({{"R2", ""}, {"adjusted_R2", "   "}, {"standard_error", "   "}});
// AICc and the others have labels, so an undefined one still appears, as "AICc = -", and the line
// keeps its shape.
constexpr auto kTestLine = std::to_array<PageItem>({{"F", "Testul F al regresiei: "},
                                                    {"F_p_value", ", "},
                                                    {"AIC", "   "},
                                                    {"AICc", "   "},
                                                    {"BIC", "   "}});
// Kept on a line of its own: without an exact fit its sentence is empty, and ModelLines then drops
// the whole line.
constexpr auto kExactFitLine = std::to_array<PageItem>({{"exact_fit_note", ""}});
// These spans only view the arrays above, which must therefore keep static storage.
constexpr auto kPageLines =
    std::to_array<std::span<const PageItem>>({kGoodnessLine, kTestLine, kExactFitLine});

// Filled by position, so the order must follow the members of StatisticOrders. The first seven
// share one type: two of them swapped would still compile and pass Consistent.
constexpr StatisticOrders kOrders{kStatsHead, kStatsTail, kStatsUnestimable, kJsonHead,
                                  kJsonAnova, kJsonTail,  kJsonUnestimable,  kPageLines};

constexpr bool Named(std::span<const std::string_view> keys, std::string_view key) {
  return std::ranges::find(keys, key) != keys.end();
}

constexpr bool OnPage(std::string_view key) {
  return std::ranges::any_of(kPageLines, [key](std::span<const PageItem> line) {
    return std::ranges::find(line, key, &PageItem::Key) != line.end();
  });
}

// Every key of an order has its row once, and every row is shown somewhere.
constexpr bool Consistent() {
  // A list added to StatisticOrders must be added here too, or its keys go unchecked.
  const std::array orders = {kOrders.StatsHead,      kOrders.StatsTail, kOrders.StatsUnestimable,
                             kOrders.JsonHead,       kOrders.JsonAnova, kOrders.JsonTail,
                             kOrders.JsonUnestimable};
  auto rows = [](std::string_view key) {
    return std::ranges::count(kRows, key, &StatisticRow::Key);
  };
  for (const std::span<const std::string_view> order : orders) {
    // Exactly one, so that a misspelt key (no row) and a key used by two rows both fail.
    if (!std::ranges::all_of(order, [&](std::string_view key) { return rows(key) == 1; })) {
      return false;
    }
  }
  for (const std::span<const PageItem> line : kPageLines) {
    for (const PageItem& item : line) {
      if (rows(item.Key) != 1) return false;
    }
  }
  // The other direction: a row that neither the page nor a list names fails as well, so a
  // statistic cannot be added and then forgotten.
  return std::ranges::all_of(kRows, [&](const StatisticRow& row) {
    return OnPage(row.Key) || std::ranges::any_of(orders, [&](std::span<const std::string_view> o) {
             return Named(o, row.Key);
           });
  });
}
// Stops the build on a mismatch, before any lookup could miss at run time.
static_assert(Consistent());

}  // namespace

std::optional<int32_t> StatisticValue::Whole() const {
  if (!Number) return std::nullopt;
  // The cast drops any fraction, so this suits Count rows, whose numbers were made from an
  // int32_t; a Real of 38.7 would come out as 38.
  return static_cast<int32_t>(*Number);
}

const StatisticOrders& Orders() {
  return kOrders;
}

const StatisticRow& FindStatistic(std::string_view key) {
  // The result of the search is used without a test for the end, so the key must belong to a row;
  // any key taken from Orders does.
  return *std::ranges::find(kRows, key, &StatisticRow::Key);
}
