// SPDX-License-Identifier: GPL-3.0-or-later
// Every event handler body runs inside RunGuarded: a run-time error of the
// core (or any other exception, a failed allocation among them, or one that
// is not a std::exception at all) ends the handler and is shown in the
// error box, its text first and the Romanian line that explains it under
// it; what the handler had changed before stays changed, unless a step
// undoes itself on the way out (OnFailure), and Qt never sees an exception.
#pragma once

#include <QString>

#include "shared/base/runerrors.h"
#include "toolkit/prompts/prompts.h"

template <class Body>
void RunGuarded(Prompts& prompts, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    // A run-time error, or one of the library's such as a failed allocation.
    prompts.ShowError(QString::fromStdString(ErrorBoxMessage(e)));
  } catch (...) {
    prompts.ShowError(
        QString::fromStdString(ErrorBoxText("Unknown error") + "\nA aparut o eroare neasteptata."));
  }
}
