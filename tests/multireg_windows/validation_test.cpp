// SPDX-License-Identifier: GPL-3.0-or-later
// "Validare intrari": blank editors, duplicates, the accepted selection in
// the mirror boxes, the working matrix, and the change rule that runs when
// a mirror's text changes.
#include <QSignalSpy>

#include "windowfixture.h"

namespace {

const QString kDuplicates =
    "A-ti introdus doi sau mai multi indexi egali si nu aveti voie. Verificati valorile "
    "introduse.";

// Row i of the working matrix holds table column c over the rows 1 .. n.
bool RowHoldsColumn(const MultiState& s, int i, int c) {
  for (int j = 1; j <= s.RowCount; ++j) {
    if (s.WorkMatrix(i, j) != s.DataTable(j, c)) return false;
  }
  return true;
}

bool OutputHoldsColumn(const MultiState& s, int c) {
  for (int j = 1; j <= s.RowCount; ++j) {
    if (s.OutputColumn[j] != s.DataTable(j, c)) return false;
  }
  return true;
}

}  // namespace

class ValidationTest : public QObject {
  Q_OBJECT
 private slots:
  void outputAmongInputsRefusedButMatrixBuilt();
  void singleInputHasNoPairToCompare();
  void duplicateInputsRefusedButMatrixBuilt();
  void duplicatesAfterSuccessLeaveMirrorsAndClearReports();
  void stopsAtBlankEditorBeyondCount();
  void blankHiddenEditorStopsWithoutFocus();
  void mirrorChangesOnlyWhenTextDiffers();
  void valueFromLargerTableRefusedThroughMirror();
  void valueFromLargerTableRefusedWhenMirrorHoldsIt();
};

// The output cannot be estimated from itself: refused like a duplicate, the
// working matrix built all the same.
void ValidationTest::outputAmongInputsRefusedButMatrixBuilt() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 12, 5), "3", {"3", "4"});
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Parametrul 3 este iesirea si nu poate fi si intrare."});
  QCOMPARE(w.Focused(), w.Editor(1));
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  QVERIFY(!w.Box("Edit48")->isEnabled());
  for (int k = 1; k <= 20; ++k) QVERIFY(w.Mirror(k)->isHidden());
  QCOMPARE(w.state->InputIndex[1], 3);
  QCOMPARE(w.state->InputIndex[2], 4);
  QVERIFY(RowHoldsColumn(*w.state, 1, 3) && RowHoldsColumn(*w.state, 2, 4));
  QVERIFY(OutputHoldsColumn(*w.state, 3));
}

void ValidationTest::singleInputHasNoPairToCompare() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 6, 5), "1", {"2"});
  QVERIFY(w.prompts.boxes.empty());
  QVERIFY(w.Get("TabSheet2")->isEnabled());
  QVERIFY(RowHoldsColumn(*w.state, 1, 2));
}

void ValidationTest::duplicateInputsRefusedButMatrixBuilt() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 4, 5), "1", {"2", "5", "2"});
  QCOMPARE(w.prompts.Messages(), QStringList{kDuplicates});
  QCOMPARE(w.Focused(), w.Editor(1));
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  QVERIFY(!w.Box("Edit48")->isEnabled());
  QVERIFY(w.Mirror(1)->isHidden() && w.Mirror(1)->text() == "1");
  QVERIFY(RowHoldsColumn(*w.state, 1, 2) && RowHoldsColumn(*w.state, 2, 5));
  QVERIFY(RowHoldsColumn(*w.state, 3, 2) && OutputHoldsColumn(*w.state, 1));
}

// The reports belonged to the selection before: a validation of another one
// clears them, even one refused for its duplicates; the mirrors stay.
void ValidationTest::duplicatesAfterSuccessLeaveMirrorsAndClearReports() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 6, 5), "1", {"2", "5", "3"});
  w.Click("Button3");
  const QString report = w.Get<ReportBox>("RichEdit1")->toPlainText();
  QVERIFY(!report.isEmpty());
  w.TypeOver(w.Editor(3), "5");
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(), QStringList{kDuplicates});
  QVERIFY(!w.Get("TabSheet2")->isEnabled());
  QCOMPARE(w.Mirror(3)->text(), QString("3"));
  QVERIFY(w.Mirror(3)->isVisible());
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), QString());
  QCOMPARE(w.Get<ReportBox>("RichEdit2")->toPlainText(), QString());
}

void ValidationTest::stopsAtBlankEditorBeyondCount() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 24, 6), "1", "5");
  w.TypeOver(w.Box("Edit5"), "3");
  w.Enter("Edit5");
  w.Empty(w.Editor(5));
  w.TypeOver(w.Editor(1), "4");  // a valid value enables the button again
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(), QStringList{"Introduceti valoarea index-ului intrarii 5."});
  QCOMPARE(w.Focused(), w.Editor(5));
  QVERIFY(!w.Btn("Button6")->isEnabled() && !w.Get("TabSheet2")->isEnabled());
  QVERIFY(w.Mirror(1)->isHidden() && w.state->InputIndex[1] == 0);
}

void ValidationTest::blankHiddenEditorStopsWithoutFocus() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 24, 6), "1", "5");
  w.Empty(w.Editor(5));
  w.Empty(w.Box("Edit5"));
  w.Type("Edit5", "3");
  w.Enter("Edit5");
  w.prompts.Forget();
  w.TypeOver(w.Editor(2), "4");
  QWidget* before = w.Focused();
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(), QStringList{"Introduceti valoarea index-ului intrarii 5."});
  QCOMPARE(w.Focused(), before);
  QVERIFY(w.Editor(5)->isHidden() && !w.Btn("Button6")->isEnabled());
}

// A second validation with the same indices changes no mirror text and runs
// no change rule; changing editor 2 from 4 to 6 runs it once, via mirror 2.
void ValidationTest::mirrorChangesOnlyWhenTextDiffers() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 8, 6), "1", {"3", "4"});
  QSignalSpy mirror1(w.Mirror(1), &EditBox::Changed);
  QSignalSpy mirror2(w.Mirror(2), &EditBox::Changed);
  w.Click("Button6");
  QCOMPARE(mirror1.count() + mirror2.count(), 0);
  w.TypeOver(w.Editor(2), "6");
  w.Click("Button6");
  QCOMPARE(mirror1.count(), 0);
  QCOMPARE(mirror2.count(), 1);
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Mirror(2)->text(), QString("6"));
  QVERIFY(w.Get("TabSheet2")->isEnabled() && RowHoldsColumn(*w.state, 2, 6));
}

// 8 typed for a 10-parameter table stays in editor 1 without complaint when
// a 5-parameter table is loaded; the copy into mirror 1, which held another
// text, refuses it. The loop then goes on with editor 2.
void ValidationTest::valueFromLargerTableRefusedThroughMirror() {
  Window w;
  w.UpToEditors(w.WriteTable("ten.txt", 12, 10), "1", "2");
  w.FillEditors({"8", "3"});
  w.UpToEditors(w.WriteTable("five.txt", 6, 5), "1", "2");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Editor(1)->text(), QString("8"));
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Indexul intrarii este un numar intreg pozitiv, cuprins intre 1 si 5."});
  QCOMPARE(w.Editor(1)->text(), QString());
  QCOMPARE(w.Mirror(1)->text(), QString("8"));
  QVERIFY(w.Mirror(1)->isHidden());
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  QVERIFY(w.Mirror(2)->isVisible() && w.Mirror(2)->text() == "3");
  QVERIFY(w.Btn("Button6")->isEnabled());  // editor 2's rule enabled it again
}

// The same, when an earlier validation left that very text in mirror 1: the
// unchanged mirror runs no change rule, yet the value is still refused, so
// the fit never reads a column of the earlier table.
void ValidationTest::valueFromLargerTableRefusedWhenMirrorHoldsIt() {
  Window w;
  w.Validate(w.WriteTable("ten.txt", 12, 10), "1", {"8", "3"});
  QVERIFY(w.prompts.boxes.empty() && w.Get("TabSheet2")->isEnabled());
  w.UpToEditors(w.WriteTable("five.txt", 6, 5), "1", "2");
  QCOMPARE(w.Editor(1)->text(), QString("8"));
  QCOMPARE(w.Mirror(1)->text(), QString("8"));
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Indexul intrarii este un numar intreg pozitiv, cuprins intre 1 si 5."});
  QCOMPARE(w.Editor(1)->text(), QString());
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
}

QTEST_MAIN(ValidationTest)
#include "validation_test.moc"
