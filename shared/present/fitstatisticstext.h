// SPDX-License-Identifier: GPL-3.0-or-later
// The goodness of a fit as the windows show it under its report: R²,
// adjusted R², the residual standard error named with what it divides by
// (the report's standard deviation divides by n - 1), the overall F-test,
// a warning when the report's coefficients lose digits, and where the
// coefficient table is. Values are in the general format with the given
// decimal separator; a value the data leave undefined shows as "-". A
// model that cannot be estimated gets its reason instead.
#pragma once

#include <string>

#include "shared/fit/leastsquares.h"

// Two lines of UTF-8. Within an item the blanks are no-break spaces, so that
// a narrow box breaks a line only between items.
std::string FitStatisticsText(const FitGoodness& fit, char decimalSeparator);
