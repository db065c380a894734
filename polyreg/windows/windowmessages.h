// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that only polyreg's windows show, and its import: the texts
// shared with regfit, the program's title among them, are in
// polyreg/core/messages.h, those that multireg's window shows too in
// windowtexts/windowtexts.h.
#pragma once

#include "polyreg/core/messages.h"
#include "polyreg/core/polystate.h"
#include "windowtexts/windowtexts.h"

// The degree box's hint; after a refused value, the refusal follows it.
inline constexpr const char* kDegreeHint =
    "Aici introduceti gradul polinomului de regresie cu, care doriti sa aproximati  functia "
    "dumneavoastra.";
inline constexpr const char* kDegreeRefusedText = "Valoarea %1 a fost refuzata: %2";

// An export becomes a file of as many (x, y) points as the window takes.
inline constexpr ImportTarget kPolyregImport{
    "polyreg", PointArray::Capacity(), "puncte", 2, 2, "x si y", kImportTexts};
