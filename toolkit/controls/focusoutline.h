// SPDX-License-Identifier: GPL-3.0-or-later
// A frame in the highlight colour around a scrolling control while it has
// the focus: grids, report and statistics boxes draw their focus too faintly
// (a tinted current cell, or nothing) for the eye to find.
#pragma once

class QWidget;

void OutlineWhenFocused(QWidget& control);
