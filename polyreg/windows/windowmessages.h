// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that only the windows show: the program's title and the
// messages that are not shared with regfit (those are in
// polyreg/core/messages.h).
#pragma once

#include "chartsave.h"
#include "polyreg/core/messages.h"

// EXIT while a run's results are on the screen; "Nu" keeps the window.
inline constexpr const char* kQuitQuestion =
    "Rezultatele calculului sunt afisate in fereastra. Iesiti din program?";

// Shown after a chart has been put on the clipboard.
inline constexpr const char* kChartCopiedMessage = "Graficul a fost copiat in Clipboard.";

// "Salvare grafic..." in both windows.
inline constexpr ChartSaveTexts kChartSaveTexts{
    "Imagine PNG",
    "Desen SVG",
    "Grafic",
    "Graficul se poate salva doar ca imagine PNG sau desen SVG: alegeti un nume de fisier "
    "terminat in .png sau .svg.",
    "Graficul nu a putut fi salvat in fisierul %1: %2.",
    "Graficul a fost salvat in fisierul %1.",
};
