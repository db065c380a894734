// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows of polyreg do alike with their charts; they copy and
// save them as the toolkit does (chartsave.h).
#pragma once

#include "polyreg/core/polystate.h"
#include "toolkit/chart/chartsave.h"
#include "toolkit/chart/chartview.h"
#include "toolkit/prompts/prompts.h"

// A chart as both windows show theirs: in the button-face colour, with a
// hand cursor.
ChartView* NewChart(QWidget* parent);

// The points (x[i], y[i]) for i = 1 .. count, rounded to doubles, into the
// series at once. A value beyond a double's range ends the filling with
// the error of its rounding, the points before it in the series, just as
// adding the points one by one leaves them.
void FillSeries(ChartSeries& series, const PointArray& x, const PointArray& y, int count);
