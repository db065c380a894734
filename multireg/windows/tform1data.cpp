// SPDX-License-Identifier: GPL-3.0-or-later
// The data page up to the output index: exit, the table file however it
// came and what a reload keeps of the selection, the file name change rule,
// the reset levels and the pages being shown.
#include <QSignalBlocker>
#include <algorithm>

#include "multireg/core/loadtablefile.h"
#include "multireg/core/messages.h"
#include "multireg/core/selectionrules.h"
#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"
#include "shared/base/boxtext.h"
#include "shared/numbers/numberformats.h"
#include "toolkit/files/filename.h"
#include "toolkit/prompts/onfailure.h"

// "Exit": closes as the title bar does; the window's close question asks
// first while the reports are shown.
void TForm1::Button1Click() {
  close();
}

DataFileLoad TForm1::OpenDataFile(const QString& path) {
  state_.DataFileName = FileNameBytes(path);
  Edit1->setText(ShownFileName(state_.DataFileName));
  // A file that fails to load, at any step, leaves the window as a refused
  // one does: Edit1 cleared and the file reset run, so that no selection
  // can be made or computed; the previous table stays whole in the state.
  const OnFailure clearWindow([this] { Edit1->clear(); });
  // The table, which the state takes only once the whole file is read, so
  // that a failed load mixes nothing into it.
  DataFileLoad load = LoadTableFile(state_.DataFileName, state_);
  if (load.Refusal) {
    Edit1->clear();
    prompts_.ShowMessage(QString::fromStdString(*load.Refusal));
    return load;
  }
  // Values typed for another table name its columns, not this one's.
  OfferInputs(0);
  Edit2->setEnabled(true);
  Edit3->setEnabled(true);
  Edit2->setText(QString::fromStdString(FormatInteger(state_.RowCount)));
  Edit3->setText(QString::fromStdString(FormatInteger(state_.ParamCount)));
  Edit4->clear();
  Edit5->clear();
  FocusBox(Edit4);
  // The warnings that the report of a run on the file repeats.
  loadWarnings_ = load.Warnings;
  return load;
}

DataFileWindow::Restore TForm1::KeepForReload() {
  return [this, kept = SelectionToKeep()] { RestoreSelection(kept); };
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

void TForm1::Edit1Change() {
  if (IsBlankText(Edit1->text().toStdString())) {
    FileReset();
    return;
  }
  Edit4->show();
  if (!Edit4->text().isEmpty()) Button4->setEnabled(true);
}

void TForm1::FileReset() {
  for (EditBox* size : {Edit2, Edit3}) {
    size->setEnabled(false);
    size->setText(QStringLiteral("0"));
  }
  Edit4->hide();
  Edit4->clear();
  Edit5->clear();
  OutputReset();
}

void TForm1::OutputReset() {
  Edit26->clear();
  Button4->setEnabled(false);
  Edit5->hide();
  InputsReset();
}

void TForm1::InputsReset() {
  Button5->setEnabled(false);
  Edit27->clear();
  for (const InputEditorRow& row : rows_) row.ShowEditor(false);
  SelectionReset();
}

void TForm1::SelectionReset() {
  LockComputation(QString::fromUtf8(kNotValidatedCause));
  ClearResults();
  Button6->setEnabled(false);
  for (const InputEditorRow& row : rows_) row.ShowMirror(false);
}

void TForm1::LockComputation(const QString& cause) {
  lockCause_ = cause;
  PageControl1->SetPageEnabled(TabSheet2, false);
  Button3->setEnabled(false);
  Edit48->setEnabled(false);
}

// The mirrors show the validated selection, which no longer is the one on
// screen.
void TForm1::SelectionChanged(const QString& cause) {
  LockComputation(cause);
  for (const InputEditorRow& row : rows_) row.ShowMirror(false);
}

void TForm1::UnlockComputation() {
  lockCause_.clear();
  PageControl1->SetPageEnabled(TabSheet2, true);
  Button3->setEnabled(true);
  Edit48->setEnabled(true);
}

void TForm1::PageShown(QWidget* page) {
  if (page == TabSheet1) TabSheet1Show();
  if (page == TabSheet2) TabSheet2Show();
}

void TForm1::TabSheet1Show() {
  if (PageControl1->IsPageEnabled(TabSheet1)) Button2->setFocus();
}

// A box that the program moves the focus to has its text selected, so that
// what the user types next replaces it.
void TForm1::FocusBox(EditBox* box) {
  box->setFocus();
  box->selectAll();
}

QString TForm1::ParamCountMessage(const char* beginning) const {
  return QString::fromStdString(NumberedMessage(beginning, state_.ParamCount));
}
