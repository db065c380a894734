// SPDX-License-Identifier: GPL-3.0-or-later
// "Validare intrari": takes the first InputCount editors as the inputs,
// refuses a selection naming one parameter twice or one that cannot be
// estimated (the output among the inputs, a constant or all-zero input, an
// exact combination of others, too few determinations), shows the accepted
// one in the mirror boxes and builds the working matrix.
#include "multireg/core/selectmodel.h"
#include "multireg/windows/tform1.h"
#include "shared/numbers/numberformats.h"

void TForm1::Button6Click() {
  if (StopAtBlankEditor()) return;
  if (const std::optional<QString> unconfirmed = UnconfirmedStep()) {
    LockComputation(QString::fromUtf8(kNotValidatedCause));
    prompts_.ShowMessage(*unconfirmed);
    return;
  }
  for (int k = 1; k <= state_.InputCount; ++k) {
    state_.InputIndex[k] = TakeInteger(Row(k).editor->text().toStdString());
  }
  ClearResultsOfOtherSelection();
  if (const auto problem = RefusalOfSelection()) {
    LockComputation(QString::fromUtf8(kNotValidatedCause));
    prompts_.ShowMessage(QString::fromStdString(*problem));
    FocusBox(Row(1).editor);
    return;
  }
  UnlockComputation();
  for (const InputEditorRow& row : rows_) row.ShowMirror(false);
  for (int k = 1; k <= state_.InputCount; ++k) {
    // A mirror whose text changes runs editor k's change rule, which
    // tests the value once more against the current ParamCount. An
    // unchanged mirror runs nothing, so a value that a smaller table loaded
    // since no longer has is tested here: it must not select a stale column.
    Row(k).ShowMirror(true);
    const bool unchanged = Row(k).mirror->text() == Row(k).editor->text();
    Row(k).mirror->setText(Row(k).editor->text());
    if (unchanged && state_.InputIndex[k] > state_.ParamCount) EditorChange(k);
  }
}

// The validation takes the confirmed output and count, which the settings
// group shows; a box typed over since would be validated under a value it
// does not show.
std::optional<QString> TForm1::UnconfirmedStep() const {
  const std::optional<int> output = ParseInteger(Edit4->text().toStdString());
  if (Edit26->text().isEmpty() || output != state_.OutputIndex) {
    return OutputNotConfirmedMessage(Edit4->text());
  }
  const std::optional<int> count = ParseInteger(Edit5->text().toStdString());
  if (Edit27->text().isEmpty() || count != state_.InputCount) {
    return InputCountNotConfirmedMessage(Edit5->text());
  }
  return std::nullopt;
}

std::optional<std::string> TForm1::RefusalOfSelection() {
  // An index outside a smaller table loaded since is refused by the editor's
  // own rule when its mirror is filled, before the rules of the selection,
  // as regfit refuses an index out of range before them.
  for (int k = 1; k <= state_.InputCount; ++k) {
    if (state_.InputIndex[k] > state_.ParamCount) return std::nullopt;
  }
  return ValidateSelection(state_);
}
