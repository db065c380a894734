// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that only the windows show: the program's title and the
// messages that are not shared with regfit (those are in
// polyreg/core/messages.h).
#pragma once

#include "polyreg/core/messages.h"

// The degree box's hint; after a refused value, the refusal follows it.
inline constexpr const char* kDegreeHint =
    "Aici introduceti gradul polinomului de regresie cu, care doriti sa aproximati  functia "
    "dumneavoastra.";
inline constexpr const char* kDegreeRefusedText = "Valoarea %1 a fost refuzata: %2";

// EXIT while a run's results are on the screen; "Nu" keeps the window.
inline constexpr const char* kQuitQuestion =
    "Rezultatele calculului sunt afisate in fereastra. Iesiti din program?";
