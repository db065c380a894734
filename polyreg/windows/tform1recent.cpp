// SPDX-License-Identifier: GPL-3.0-or-later
// Going back to a data file without the dialog: a file of the recent list,
// or the current file read again.
#include <QFileInfo>

#include "filename.h"
#include "guard.h"
#include "polyreg/windows/tform1.h"
#include "recentfiles.h"

// The steps of a file chosen in the dialog; a file that is gone leaves the
// list after its error box.
void TForm1::RecentFileChosen(const QString& path) {
  OpenGivenFile(path);
  if (!QFileInfo::exists(path)) RecentFiles::Remove(path);
}

// Ctrl+R, F5: the file chosen last, read again with its steps, also after
// it was refused, so that a file mended in an editor comes in at once. The
// degree entered stays when the file loads.
void TForm1::ReloadDataFile() {
  RunGuarded(prompts_, [&] {
    if (state_.DataFileName.empty()) return;
    const QString path = ShownFileName(state_.DataFileName);
    const QString degree = Edit2->text();
    EnterFolderOf(path);
    OpenDataFile(path);
    if (!Edit1->text().isEmpty()) Edit2->setText(degree);
  });
}
