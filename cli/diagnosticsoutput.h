// SPDX-License-Identifier: GPL-3.0-or-later
// What --diagnostics adds: in the --stats style the three test lines and
// the observations table; in the --json document the observations array
// and the three tests. A value the data leave undefined is n/a (null in
// JSON), and a line (a "note" field) says why.
#pragma once

#include "cli/json.h"
#include "shared/diagnose/regressiondiagnostics.h"

void PrintDiagnostics(const FitDiagnostics& d);
void AddDiagnosticsJson(Json& document, const FitDiagnostics& d);
