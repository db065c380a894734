// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the data chart and the grids to other programs, and data files
// dropped on the window.
#include "guard.h"
#include "polyreg/windows/chartactions.h"
#include "polyreg/windows/tform1.h"

// "Salvare grafic..."
void TForm1::Button7Click() {
  RunGuarded(prompts_, [&] { SaveChart(prompts_, *Chart1); });
}

// Ctrl+C in the data grid.
void TForm1::StringGrid1Copy() {
  RunGuarded(prompts_, [&] { prompts_.CopyTextToClipboard(StringGrid1->SelectionText()); });
}

// Ctrl+C in the results grid.
void TForm1::StringGrid2Copy() {
  RunGuarded(prompts_, [&] { prompts_.CopyTextToClipboard(StringGrid2->SelectionText()); });
}

// The same steps as a file chosen in the dialog of Button2Click.
void TForm1::OpenGivenFile(const QString& path) {
  RunGuarded(prompts_, [&] {
    EnterFolderOf(path);
    OpenDataFile(path);
  });
}
