// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that only the window shows: its title and the messages that are
// not shared with regfit (those are in multireg/core/messages.h).
#pragma once

#include <QString>

// The title of the window and of the message boxes.
inline constexpr const char* kProgramTitle = "Program pentru analiza de regresie multipla";

// EXIT while a run's results are on the screen; "Nu" keeps the window.
inline constexpr const char* kQuitQuestion =
    "Rezultatele calculului sunt afisate in fereastra. Iesiti din program?";

// Enter in an empty output index box.
inline constexpr const char* kOutputIndexEnterMissingMessage =
    "Specificati mai intai indexul iesirii.";
// Enter in an empty number of inputs box.
inline constexpr const char* kInputCountEnterMissingMessage =
    "Specificati mai intai indexul intrarii.";
// Enter in the last input editor while the validation button is disabled.
inline constexpr const char* kEditorsIncompleteMessage =
    "Nu a-ti completat toate casutele corespunzatoare casetei 'Intrari'. Verificati valorile "
    "introduse.";

// Enter in the empty input editor k. The text of editor 9 has always been
// shown without its final period; it is kept that way.
inline QString EditorEnterMissingMessage(int k) {
  QString text = QStringLiteral("Introduceti mai intai valoarea index-ului intrarii %1").arg(k);
  return k == 9 ? text : text + QLatin1Char('.');
}
