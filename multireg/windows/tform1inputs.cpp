// SPDX-License-Identifier: GPL-3.0-or-later
// The two rules every input index editor carries, for editor k: the change
// rule (run by the editor and by its mirror box) and the Enter rule.
#include <QSignalBlocker>

#include "multireg/core/messages.h"
#include "multireg/core/selectionrules.h"
#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"
#include "shared/base/boxtext.h"

// Tests editor k against ParamCount only: it neither compares it with the
// other editors nor stores the value.
void TForm1::EditorChange(int k) {
  EditBox* editor = Row(k).editor;
  const std::string text = editor->text().toStdString();
  if (IsBlankText(text)) {
    SelectionReset();
    return;
  }
  if (const auto problem = InputIndexTextProblem(text, state_.ParamCount)) {
    prompts_.ShowMessage(QString::fromStdString(*problem));
    editor->clear();
    return;
  }
  Button6->setEnabled(true);
}

void TForm1::EditorEdited(int k) {
  editorsOffered_ = false;
  SelectionChanged(InputChangedCause(k));
  EditorChange(k);
}

// Set without the change rule: nothing was typed, and every value offered
// names a parameter other than the output.
void TForm1::OfferInputs(int32_t outputIndex) {
  editorsOffered_ = true;
  for (const InputEditorRow& row : rows_) {
    const QSignalBlocker untyped(row.editor);
    row.editor->setText(QString::number(DefaultInputParameter(row.k, outputIndex)));
  }
}

void TForm1::EditorKeyPress(int k, QChar key) {
  if (key != QChar(13)) return;
  const InputEditorRow& row = Row(k);
  if (IsBlankText(row.editor->text().toStdString())) {
    prompts_.ShowMessage(row.enterMissingMessage);
    Button6->setEnabled(false);
    FocusBox(row.editor);
    return;
  }
  // The last editor has no next one to move to.
  if (k < kMaxInputs && k < state_.InputCount) {
    FocusBox(Row(k + 1).editor);
    return;
  }
  if (Button6->isEnabled()) {
    Button6->setFocus();
    return;
  }
  prompts_.ShowMessage(QString::fromUtf8(kEditorsIncompleteMessage));
}

// The first blank editor in use stops the step; the hidden ones beyond the
// count take no part in the selection.
bool TForm1::StopAtBlankEditor() {
  for (const InputEditorRow& row : rows_) {
    if (row.k > state_.InputCount) break;
    if (!IsBlankText(row.editor->text().toStdString())) continue;
    Button6->setEnabled(false);
    if (!row.editor->isHidden()) FocusBox(row.editor);
    prompts_.ShowMessage(
        QString::fromStdString(NumberedMessage(kInputIndexMissingBeginning, row.k)));
    return true;
  }
  return false;
}
