// SPDX-License-Identifier: GPL-3.0-or-later
// A run's ReportDocument as the bands of a printed page: headings,
// paragraphs and warnings wrapped at the page's width, tables whole, and
// each two charts in a row side by side. Every text as the document has it.
#pragma once

#include <vector>

#include "shared/present/reportdocument.h"
#include "toolkit/report/reportlayout.h"

std::vector<PageBand> DocumentBands(const ReportDocument& document, const ReportFonts& fonts,
                                    double width, const QPaintDevice& device);

// The page header of the document: its program, version, title, data file
// and run time, and the texts that name them.
ReportHeader HeaderOf(const ReportDocument& document, const ReportPageTexts& texts);
