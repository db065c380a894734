// SPDX-License-Identifier: GPL-3.0-or-later
// The data page up to the output index: exit, file selection (in the dialog
// or by a file dropped on the window), the file name change rule, the reset
// levels and the pages being shown.
#include "boxtext.h"
#include "filename.h"
#include "guard.h"
#include "multireg/core/loadtablefile.h"
#include "multireg/core/messages.h"
#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"
#include "numberformats.h"
#include "onfailure.h"
#include "recentfiles.h"

// "Exit": closes as the title bar does; the window's close question asks
// first while the reports are shown.
void TForm1::Button1Click() {
  RunGuarded(prompts_, [&] { close(); });
}

void TForm1::Button2Click() {
  RunGuarded(prompts_, [&] {
    const std::optional<QString> chosen = ChooseDataFile(prompts_);
    if (!chosen) return;
    OpenDataFile(*chosen);
  });
}

// A file dropped on the window or named on the command line goes through
// the same steps as one chosen in the dialog, the move to its folder included.
void TForm1::OpenGivenFile(const QString& path) {
  RunGuarded(prompts_, [&] {
    EnterFolderOf(path);
    OpenDataFile(path);
  });
}

void TForm1::OpenDataFile(const QString& path) {
  state_.DataFileName = FileNameBytes(path);
  Edit1->setText(ShownFileName(state_.DataFileName));
  // A file that fails to load, at any step, leaves the window as a refused
  // one does: Edit1 cleared and the file reset run, so that no selection
  // can be made or computed; the previous table stays whole in the state.
  const OnFailure clearWindow([this] { Edit1->clear(); });
  // The table, which the state takes only once the whole file is read, so
  // that a failed load mixes nothing into it.
  const DataFileLoad load = LoadTableFile(state_.DataFileName, state_);
  if (load.Refusal) {
    Edit1->clear();
    prompts_.ShowMessage(QString::fromStdString(*load.Refusal));
    return;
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
  // A file read in full: the first of the recent ones.
  RecentFiles::Add(path);
  // What the user should look at in a file that loaded as it stands.
  for (const std::string& warning : load.Warnings) {
    prompts_.ShowMessage(QString::fromStdString(warning));
  }
}

void TForm1::Edit1Change() {
  RunGuarded(prompts_, [&] {
    if (IsBlankText(Edit1->text().toStdString())) {
      FileReset();
      return;
    }
    Edit4->show();
    if (!Edit4->text().isEmpty()) Button4->setEnabled(true);
  });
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
  LockComputation(QString::fromLatin1(kNotValidatedCause));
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
  RunGuarded(prompts_, [&] {
    if (PageControl1->IsPageEnabled(TabSheet1)) Button2->setFocus();
  });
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
