// The goodness of a fit as the windows show it under its report: R²,
// adjusted R², the residual standard error, then the standard error of
// every coefficient. Values are in the general format with the given
// decimal separator; a value the data leave undefined shows as "-".
#pragma once

#include <string>

#include "leastsquares.h"

// Two lines of UTF-8: the three statistics of the fit, then the coefficient
// errors a0, a1, ... Within an item the blanks are no-break spaces, so that
// a narrow box breaks a line only between items.
std::string FitStatisticsText(const FitGoodness& fit, char decimalSeparator);
