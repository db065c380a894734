// SPDX-License-Identifier: GPL-3.0-or-later
// regfit's --report FILE.html: the report of a run as one self-contained
// HTML5 page (inline CSS with its print rules for A4, inline SVG charts, no
// external resource), which is also well-formed XML.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/present/reportdocument.h"

std::string HtmlReport(const ReportDocument& document);

// The page replaces the file as a whole, as the report files do: a failed
// write raises the I/O error and leaves the earlier file as it was.
void WriteHtmlReport(const std::string& fileName, const ReportDocument& document);

// A page that would take the place of the data file (by any of its names)
// or of one of the run's own files loses it: the problem, or nothing.
std::optional<std::string> ReportNameProblem(const std::string& page, const std::string& dataFile,
                                             const std::vector<std::string>& runFiles);
