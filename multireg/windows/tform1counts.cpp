// SPDX-License-Identifier: GPL-3.0-or-later
// The data page's second and third steps: the output index and the number
// of inputs, each with its change rule and its confirmation by button or
// by Enter.
#include <algorithm>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/messages.h"
#include "multireg/core/selectionrules.h"
#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"
#include "shared/base/boxtext.h"
#include "shared/numbers/numberformats.h"

namespace {

constexpr QChar kEnter(13);

}  // namespace

void TForm1::Edit4Change() {
  SelectionChanged(QString::fromUtf8(kOutputChangedCause));
  const std::string text = Edit4->text().toStdString();
  if (IsBlankText(text)) {
    OutputReset();
    return;
  }
  if (const auto problem = OutputIndexTextProblem(text, state_.ParamCount)) {
    prompts_.ShowMessage(QString::fromStdString(*problem));
    Edit4->clear();
    return;
  }
  Button4->setEnabled(true);
}

void TForm1::Button4Click() {
  if (IsBlankText(Edit4->text().toStdString())) {
    prompts_.ShowMessage(QString::fromUtf8(kOutputIndexMissingMessage));
    return;
  }
  // The change rule let the text through, but ParamCount may have changed
  // since: a table whose load failed half-way leaves its own count.
  if (!IsParamNumber(TakeInteger(Edit4->text().toStdString()), state_.ParamCount)) {
    Edit4->clear();
    prompts_.ShowMessage(ParamCountMessage(kOutputIndexRangeBeginning));
    return;
  }
  ConfirmOutputIndex();
}

// Enter takes the value without a range test: the change rule has already
// emptied any text outside 1 .. ParamCount.
void TForm1::Edit4KeyPress(QChar key) {
  if (key != kEnter) return;
  if (IsBlankText(Edit4->text().toStdString())) {
    prompts_.ShowMessage(QString::fromUtf8(kOutputIndexEnterMissingMessage));
    return;
  }
  ConfirmOutputIndex();
}

void TForm1::ConfirmOutputIndex() {
  state_.OutputIndex = TakeInteger(Edit4->text().toStdString());
  if (editorsOffered_) OfferInputs(state_.OutputIndex);
  Edit5->show();
  FocusBox(Edit5);
  if (!Edit5->text().isEmpty()) Button5->setEnabled(true);
  Edit26->setText(Edit4->text());
  ClearResultsOfOtherSelection();
}

void TForm1::Edit5Change() {
  SelectionChanged(QString::fromUtf8(kInputCountChangedCause));
  const std::string text = Edit5->text().toStdString();
  if (IsBlankText(text)) {
    InputsReset();
    return;
  }
  if (const auto problem = InputCountTextProblem(text, state_.ParamCount)) {
    Edit5->clear();
    Button5->setEnabled(false);
    prompts_.ShowMessage(QString::fromStdString(*problem));
    return;
  }
  Button5->setEnabled(true);
}

void TForm1::Button5Click() {
  ConfirmInputCount();
}

void TForm1::Edit5KeyPress(QChar key) {
  if (key != kEnter) return;
  if (IsBlankText(Edit5->text().toStdString())) {
    prompts_.ShowMessage(QString::fromUtf8(kInputCountEnterMissingMessage));
    return;
  }
  ConfirmInputCount();
}

void TForm1::ConfirmInputCount() {
  if (IsBlankText(Edit5->text().toStdString())) {
    Button6->setEnabled(false);
    prompts_.ShowMessage(QString::fromUtf8(kInputCountMissingMessage));
    return;
  }
  // A count that leaves no parameter for the output is refused before any
  // editor opens for it.
  const int32_t count = TakeInteger(Edit5->text().toStdString());
  if (const auto problem = InputCountProblem(count, state_.ParamCount)) {
    Button6->setEnabled(false);
    LockComputation(QString::fromUtf8(kInputCountChangedCause));
    prompts_.ShowMessage(QString::fromStdString(*problem));
    return;
  }
  Edit27->setText(Edit5->text());
  state_.InputCount = count;
  // Only the editors in use are on screen: a lowered count hides the rest.
  for (const InputEditorRow& row : rows_) row.ShowEditor(row.k <= state_.InputCount);
  if (state_.InputCount > kMaxInputs) {
    prompts_.ShowMessage(QString::fromUtf8(kTooManyInputsMessage));
    state_.InputCount = kMaxInputs;
    Edit5->setText(QString::number(kMaxInputs));
  }
  ClearResultsOfOtherSelection();
  Button6->setEnabled(true);
  if (StopAtBlankEditor()) return;
  FocusBox(Row(1).editor);
}
