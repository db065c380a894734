// Every event handler body runs inside RunGuarded: a run-time error of the
// core ends the handler and is shown in the error box; what the handler had
// changed before stays changed, and Qt never sees an exception.
#pragma once

#include <QString>

#include "prompts.h"
#include "runerrors.h"

template <class Body>
void RunGuarded(Prompts& prompts, Body&& body) {
  try {
    body();
  } catch (const RunError& e) {
    prompts.ShowError(QString::fromStdString(ErrorBoxText(e.what())));
  }
}
