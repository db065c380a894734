// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet export brought in: the preview, the strict data file
// written beside it, then that file loaded as if chosen in the dialog.
#include "guard.h"
#include "multireg/windows/tform1.h"
#include "spreadsheetimportrun.h"

// "Import..."
void TForm1::ImportButtonClick() {
  RunGuarded(prompts_, [&] {
    if (const std::optional<QString> source = prompts_.AskImportFileName())
      ImportGivenFile(*source);
  });
}

void TForm1::ImportGivenFile(const QString& path) {
  std::optional<QString> written;
  RunGuarded(prompts_, [&] { written = ImportSpreadsheet(prompts_, path, MultiregImport()); });
  if (written) OpenGivenFile(*written);
}

// An export is imported; any other file opens as it is.
void TForm1::FileDropped(const QString& path) {
  if (IsSpreadsheetExport(path))
    ImportGivenFile(path);
  else
    OpenGivenFile(path);
}
