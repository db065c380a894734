// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only text box (a report, a statistics box) that the keyboard
// reaches: Tab stops at it and Tab itself moves on, the arrow keys move a
// cursor that Shift extends into a selection, Ctrl+A selects everything,
// and Ctrl+C copies the selection, or the whole text when nothing is
// selected, through the prompts.
#pragma once

#include "toolkit/prompts/prompts.h"

class QPlainTextEdit;

void ReachByKeyboard(QPlainTextEdit& box, Prompts& prompts);
