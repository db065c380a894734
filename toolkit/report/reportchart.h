// SPDX-License-Identifier: GPL-3.0-or-later
// A chart of a printed report laid out as lines, points and texts, so that
// the page draws it as vectors at the printer's own resolution.
#pragma once

#include <QSizeF>
#include <vector>

#include "shared/present/reportdocument.h"
#include "toolkit/report/reportlayout.h"

// The chart in a band of the given size: its title over the plot, the
// y title above the values of the y axis, the x title under those of the x
// axis, and a line for each named series under it; every series drawn inside
// the plot's frame (a band's two edges as one filled area), the axes'
// ranges those of all the series' points.
PageBand ChartBand(const ReportChart& chart, QSizeF size, const ReportFonts& fonts,
                   const QPaintDevice& device);

// Bands side by side, left to right, with the gap between each and the next.
PageBand SideBySide(const std::vector<PageBand>& bands, double gap);
