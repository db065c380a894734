// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the selection steps, shared by the window and regfit. A
// message that ends in a number (the table's number of parameters, or an
// input editor's number) is given by its fixed beginning; NumberedMessage
// appends the number and ".".
#pragma once

#include <cstdint>
#include <string>

// The title of the message boxes, also the title of the program's
// reports.
inline constexpr const char* kProgramTitle = "Program pentru analiza de regresie multipla";

// The output index is confirmed while its box is empty.
inline constexpr const char* kOutputIndexMissingMessage = "Specificati mai intai numarul iesirii.";
// The output index text does not convert to an integer.
inline constexpr const char* kOutputIndexNotIntegerBeginning =
    "Indexul iesirii este un numar de tip intreg pozitiv. Introduceti va rog un numar cuprins "
    "intre 1 si ";
// The output index lies outside 1 .. ParamCount.
inline constexpr const char* kOutputIndexRangeBeginning =
    "Indexul iesirii este un numar de tip intreg pozitiv, cuprins intre 1 si ";
// The number of inputs is not an integer or lies outside 1 .. ParamCount.
inline constexpr const char* kInputCountRangeBeginning =
    "Numarul de intrari este de tip intreg pozitiv. Introduceti va rog un numar cuprins intre 1 "
    "si ";
// The number of inputs is confirmed while its box is empty.
inline constexpr const char* kInputCountMissingMessage =
    "Specificati mai intai numarul de intrari.";
// More inputs asked for than the window can show (20).
inline constexpr const char* kTooManyInputsMessage =
    "Ne scuzati dar nu putem afisa toate intrarile cerute. Numarul de intrari va fi actualizat "
    "automat la valoarea maxima disponibila.";
// Input editor k is empty: the beginning, then k and ".".
inline constexpr const char* kInputIndexMissingBeginning =
    "Introduceti valoarea index-ului intrarii ";
// An input index text does not convert to an integer.
inline constexpr const char* kInputIndexNotIntegerBeginning =
    "Indexul intrarii este un numar intreg pozitiv. Introduceti va rog un numar cuprins intre 1 "
    "si ";
// An input index lies outside 1 .. ParamCount.
inline constexpr const char* kInputIndexRangeBeginning =
    "Indexul intrarii este un numar intreg pozitiv, cuprins intre 1 si ";
// Two inputs name the same parameter.
inline constexpr const char* kDuplicateInputsMessage =
    "A-ti introdus doi sau mai multi indexi egali si nu aveti voie. Verificati valorile "
    "introduse.";

// A message that ends in a number: the fixed beginning, the number, ".".
inline std::string NumberedMessage(const char* beginning, int32_t number) {
  return beginning + std::to_string(number) + ".";
}
