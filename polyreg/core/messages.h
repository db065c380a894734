// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the degree box, shared by the window and regfit.
#pragma once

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
