// The data page's second and third steps: the output index and the number
// of inputs, each with its change rule and its confirmation by button or
// by Enter.
#include <algorithm>

#include "form1.h"
#include "guard.h"
#include "multireg/core/messages.h"
#include "texttests.h"
#include "windowmessages.h"

namespace {

// Character 13 is the carriage return; both key handlers below ignore any other key.
constexpr QChar kEnter(13);

}  // namespace

void TForm1::Edit4Change() {
  RunGuarded(prompts_, [&] {
    const QString text = Edit4->text();
    if (IsBlank(text)) {
      OutputReset();
      return;
    }
    const std::optional<int> value = IntegerValue(text);
    if (!value) {
      prompts_.ShowMessage(ParamCountMessage(kOutputIndexNotIntegerBeginning));
      // Emptying the box is itself a change: this rule runs again with the blank text and takes
      // the OutputReset branch above.
      Edit4->clear();
      return;
    }
    if (*value > state_.ParamCount || *value <= 0) {
      prompts_.ShowMessage(ParamCountMessage(kOutputIndexRangeBeginning));
      Edit4->clear();
      return;
    }
    // An accepted text only unlocks the button; state_.OutputIndex keeps its old value until
    // ConfirmOutputIndex runs.
    Button4->setEnabled(true);
  });
}

void TForm1::Button4Click() {
  RunGuarded(prompts_, [&] {
    if (IsBlank(Edit4->text())) {
      prompts_.ShowMessage(QString::fromLatin1(kOutputIndexMissingMessage));
      return;
    }
    // ValueOf relies on the integer test that the change rule has made, so only blank and range
    // are tested here.
    const int value = ValueOf(Edit4->text());
    if (value > state_.ParamCount || value <= 0) {
      Edit4->clear();
      prompts_.ShowMessage(ParamCountMessage(kOutputIndexRangeBeginning));
      return;
    }
    ConfirmOutputIndex();
  });
}

// Enter takes the value without a range test: the change rule has already
// emptied any text outside 1 .. ParamCount.
void TForm1::Edit4KeyPress(QChar key) {
  RunGuarded(prompts_, [&] {
    if (key != kEnter) return;
    if (IsBlank(Edit4->text())) {
      prompts_.ShowMessage(QString::fromLatin1(kOutputIndexEnterMissingMessage));
      return;
    }
    ConfirmOutputIndex();
  });
}

void TForm1::ConfirmOutputIndex() {
  state_.OutputIndex = ValueOf(Edit4->text());
  Edit5->show();
  FocusBox(Edit5);
  // Edit5 may still hold a count typed earlier. Showing the box does not change its text, so
  // Edit5Change would not run to enable the button.
  if (!Edit5->text().isEmpty()) Button5->setEnabled(true);
  Edit26->setText(Edit4->text());
}

void TForm1::Edit5Change() {
  RunGuarded(prompts_, [&] {
    const QString text = Edit5->text();
    if (IsBlank(text)) {
      InputsReset();
      return;
    }
    const std::optional<int> value = IntegerValue(text);
    if (!value) {
      Edit5->clear();
      prompts_.ShowMessage(ParamCountMessage(kInputCountRangeBeginning));
      return;
    }
    if (*value > state_.ParamCount || *value < 1) {
      Edit5->clear();
      Button5->setEnabled(false);
      prompts_.ShowMessage(ParamCountMessage(kInputCountRangeBeginning));
      return;
    }
    Button5->setEnabled(true);
  });
}

void TForm1::Button5Click() {
  // No blank test is needed before the call, since ConfirmInputCount makes its own; the Enter
  // handler tests first only to give a different message.
  RunGuarded(prompts_, [&] { ConfirmInputCount(); });
}

void TForm1::Edit5KeyPress(QChar key) {
  RunGuarded(prompts_, [&] {
    if (key != kEnter) return;
    if (IsBlank(Edit5->text())) {
      prompts_.ShowMessage(QString::fromLatin1(kInputCountEnterMissingMessage));
      return;
    }
    ConfirmInputCount();
  });
}

void TForm1::ConfirmInputCount() {
  if (IsBlank(Edit5->text())) {
    Button6->setEnabled(false);
    prompts_.ShowMessage(QString::fromLatin1(kInputCountMissingMessage));
    return;
  }
  Edit27->setText(Edit5->text());
  // The count is not yet capped when the loop below runs. The std::min there keeps Row(k), which
  // reads rows_[k - 1], within the kMaxInputs rows that exist.
  state_.InputCount = ValueOf(Edit5->text());
  // Editors above the count keep whatever visibility they had.
  for (int k = 1; k <= std::min(state_.InputCount, kMaxInputs); ++k) Row(k).ShowEditor(true);
  // The change rule compares the count with ParamCount alone, so a larger count than kMaxInputs
  // gets this far when the table has that many parameters.
  if (state_.InputCount > kMaxInputs) {
    prompts_.ShowMessage(QString::fromLatin1(kTooManyInputsMessage));
    state_.InputCount = kMaxInputs;
    Edit5->setText(QString::number(kMaxInputs));
  }
  Button6->setEnabled(true);
  // Validation is unlocked before this test, so Button6 stays enabled by this step even when a
  // blank editor ends it early; otherwise the focus goes to the first editor.
  if (StopAtBlankEditor()) return;
  FocusBox(Row(1).editor);
}
