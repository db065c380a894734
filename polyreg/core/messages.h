// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the degree box, shared by the window and regfit.
#pragma once

// The title of the message boxes, also the title of the program's
// reports.
inline constexpr const char* kProgramTitle = "Program de regresie polinomiala";

// The degree text does not convert to an integer.
inline constexpr const char* kDegreeNotIntegerMessage =
    "Gradul polinomului este un numar de tip intreg. Introduceti va rog o cifra cuprinsa "
    "intre 1 si 5.";
// The degree converts but lies outside 1 .. 5.
inline constexpr const char* kDegreeOutOfRangeMessage =
    "Gradul polinomului este cuprins intre 1 si 5.";
// A regression run started with an empty degree box.
inline constexpr const char* kDegreeMissingMessage =
    "Introduceti mai intai gradul polinomului de regresie.";

// The degree comparison's hint that a lower degree than the reported one
// fits nearly as well: the beginning, then the degree, then the ending.
inline constexpr const char* kSimplerDegreeBeginning = "Gradul ";
inline constexpr const char* kSimplerDegreeEnding =
    " explica datele aproape la fel de bine; gradele mai mari pot urmari zgomotul.";

// The degree note: "Gradul k", this, the two sums of squares or BICs, the
// reported degree, then the cause: the report's loss of precision for a
// higher degree, its rule of the smallest sum for a lower one.
inline constexpr const char* kDegreeNoteClearlyBetter = " descrie datele mult mai bine (";
inline constexpr const char* kDegreeNotePrecisionLost =
    " din cauza pierderii de precizie. Centrati si scalati x.";
inline constexpr const char* kDegreeNoteSmallestSum =
    " fiindca alege suma patratelor cea mai mica, pe care niciun grad in plus nu o mareste.";

// The line under the report when the window shows the exact fit: this, the
// degree, the name of its curve, the cause, then this ending.
inline constexpr const char* kShownFitBeginning = "Fereastra arata polinomul exact de ";
inline constexpr const char* kShownFitEnding =
    "; raportul si fisierele raman cele ale programului (curba raportului).";
// The legend of the results chart when it draws both curves.
inline constexpr const char* kExactCurveName = "curba exacta";
inline constexpr const char* kReportCurveName = "curba raportului";
