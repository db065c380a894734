// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces that the reports of both programs share: the report's
// coefficients as its file writes them, and the lines of the statistics
// page.
#pragma once

#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/present/reportdocument.h"

// The report file's standard deviation and coefficients a0, a1, ... in the
// texts the file has for them (without the blanks in front).
void AddReportCoefficients(ReportDocument& document, const std::string& deviation,
                           const std::vector<std::string>& coefficients);

// The statistics page's lines about the model (ModelLines), the
// precision check's warning and a reason the model cannot be estimated
// among them as warnings.
void AddModelLines(ReportDocument& document, const FitGoodness& fit, char decimalSeparator,
                   const char* observations);

// A number text of the report files without the blanks that pad it.
std::string Unpadded(const std::string& text);
