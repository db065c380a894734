// "Validare intrari": takes the first InputCount editors as the inputs,
// refuses a selection naming one parameter twice, shows the accepted one in
// the mirror boxes and builds the working matrix.
#include "guard.h"
#include "multireg/core/messages.h"
#include "multireg/core/selectcolumns.h"
#include "multireg/core/selectionrules.h"
#include "multireg/windows/tform1.h"
#include "numberformats.h"

void TForm1::Button6Click() {
  RunGuarded(prompts_, [&] {
    if (StopAtBlankEditor()) return;
    for (int k = 1; k <= state_.InputCount; ++k) {
      state_.InputIndex[k] = TakeInteger(Row(k).editor->text().toStdString());
    }
    ClearResultsOfOtherSelection();
    if (HasDuplicateInputs(state_.InputIndex, state_.InputCount)) {
      EnableComputation(false);
      prompts_.ShowMessage(QString::fromLatin1(kDuplicateInputsMessage));
      FocusBox(Row(1).editor);
    } else {
      EnableComputation(true);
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
    // Built even for a refused selection; the page stays locked then.
    SelectColumns(state_.DataTable, state_.RowCount, state_.InputCount, state_.OutputIndex,
                  state_.InputIndex, state_.WorkMatrix, state_.OutputColumn);
  });
}
