// SPDX-License-Identifier: GPL-3.0-or-later
// A report chart as inline SVG: its series drawn as vectors in a plot
// area with labelled ticks, its title, axis titles and legend, the whole
// scaling with the width of the page.
#pragma once

#include <string>

#include "shared/present/reportdocument.h"

// Texts escaped as XML; id tells the chart's clip path apart from those of
// the page's other charts.
std::string SvgChart(const ReportChart& chart, const std::string& id);

// A text as the character data or attribute value of XML (and HTML): the
// markup characters as references, bytes that are no UTF-8 character as
// \xNN, control characters as U+FFFD.
std::string XmlText(const std::string& text);
