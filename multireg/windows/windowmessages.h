// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that only multireg's window shows, and its import: the texts
// shared with regfit, the program's title among them, are in
// multireg/core/messages.h, those that polyreg's windows show too in
// windowtexts/windowtexts.h.
#pragma once

#include <QString>

#include "multireg/core/messages.h"
#include "multireg/core/multistate.h"
#include "windowtexts/windowtexts.h"

// An export becomes a table of as many rows and columns as the window takes.
inline constexpr ImportTarget kMultiregImport{
    "multireg", kMaxRows, "determinari", 2, kMaxParams, "parametrii tabelului", kImportTexts};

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

// Why "Buton de calcul" is locked: the selection on screen is not the one
// that "Validare intrari" accepted last. A run asked for all the same (a
// key, a forced click) is refused with the cause and this advice.
inline constexpr const char* kNotValidatedCause = "Selectia nu a fost validata.";
inline constexpr const char* kOutputChangedCause =
    "Indexul iesirii s-a schimbat dupa ultima validare.";
inline constexpr const char* kInputCountChangedCause =
    "Numarul de intrari s-a schimbat dupa ultima validare.";
inline QString InputChangedCause(int k) {
  return QStringLiteral("Indexul intrarii %1 s-a schimbat dupa ultima validare.").arg(k);
}
inline constexpr const char* kValidateFirstAdvice =
    " Apasati 'Validare intrari' inainte de calcul.";

// "Validare intrari" while the output or the count box holds a value that
// its button (or Enter) has not confirmed.
inline QString OutputNotConfirmedMessage(const QString& shown) {
  return QStringLiteral(
             "Indexul iesirii %1 nu a fost confirmat: apasati 'Indexul iesirii' "
             "(sau Enter in caseta) inainte de validare.")
      .arg(shown);
}
inline QString InputCountNotConfirmedMessage(const QString& shown) {
  return QStringLiteral(
             "Numarul de intrari %1 nu a fost confirmat: apasati 'Numar de intrari' "
             "(sau Enter in caseta) inainte de validare.")
      .arg(shown);
}

// Above the exact statistics of a computation whose report failed.
inline constexpr const char* kReportMissingNote =
    "Raportul nu a putut fi calculat sau scris (vezi mesajul de eroare); statisticile sunt ale "
    "solutiei exacte, din cifrele fisierului.";
