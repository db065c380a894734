// SPDX-License-Identifier: GPL-3.0-or-later
// Going back to a data file without the dialog: a file of the recent list,
// or the current file read again with the selection made on it.
#include <QFileInfo>
#include <QSignalBlocker>
#include <algorithm>

#include "boxtext.h"
#include "filename.h"
#include "guard.h"
#include "multireg/core/selectionrules.h"
#include "multireg/windows/tform1.h"
#include "numberformats.h"
#include "recentfiles.h"

// The steps of a file chosen in the dialog; a file that is gone leaves the
// list after its error box.
void TForm1::RecentFileChosen(const QString& path) {
  OpenGivenFile(path);
  if (!QFileInfo::exists(path)) RecentFiles::Remove(path);
}

// Ctrl+R, F5: the file chosen last, read again with its steps, also after
// it was refused, so that a file mended in an editor comes in at once.
void TForm1::ReloadDataFile() {
  RunGuarded(prompts_, [&] {
    if (state_.DataFileName.empty()) return;
    const QString path = ShownFileName(state_.DataFileName);
    const KeptSelection kept = SelectionToKeep();
    EnterFolderOf(path);
    OpenDataFile(path);
    if (!Edit1->text().isEmpty()) RestoreSelection(kept);
  });
}

TForm1::KeptSelection TForm1::SelectionToKeep() const {
  KeptSelection kept;
  kept.output = Edit4->text();
  kept.outputConfirmed = !Edit26->text().isEmpty();
  kept.inputCount = Edit5->text();
  kept.inputCountConfirmed = !Edit27->text().isEmpty();
  kept.validated = PageControl1->IsPageEnabled(TabSheet2);
  for (const InputEditorRow& row : rows_) kept.inputs[row.k - 1] = row.editor->text();
  kept.inputsOffered = editorsOffered_;
  return kept;
}

// The steps the user took, as far as the new table still has the columns
// they name; the editors get their texts back first, as hidden boxes.
void TForm1::RestoreSelection(const KeptSelection& kept) {
  for (const InputEditorRow& row : rows_) {
    const QSignalBlocker untyped(row.editor);
    row.editor->setText(kept.inputs[row.k - 1]);
  }
  editorsOffered_ = kept.inputsOffered;
  const int32_t params = state_.ParamCount;
  const auto fits = [params](auto rule, const QString& text) {
    return !IsBlankText(text.toStdString()) && !rule(text.toStdString(), params);
  };
  if (!fits(OutputIndexTextProblem, kept.output)) return;
  Edit4->setText(kept.output);
  if (!kept.outputConfirmed) return;
  ConfirmOutputIndex();
  if (!fits(InputCountTextProblem, kept.inputCount)) return;
  Edit5->setText(kept.inputCount);
  if (!kept.inputCountConfirmed) return;
  // An input naming a column the table no longer has is emptied; the
  // count's confirmation then asks for it.
  bool allFit = true;
  const int count = std::min(TakeInteger(kept.inputCount.toStdString()), kMaxInputs);
  for (int k = 1; k <= count; ++k) {
    if (fits(InputIndexTextProblem, Row(k).editor->text())) continue;
    Row(k).editor->clear();
    allFit = false;
  }
  ConfirmInputCount();
  if (kept.validated && allFit) Button6Click();
}
