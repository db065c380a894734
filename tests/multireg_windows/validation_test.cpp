// SPDX-License-Identifier: GPL-3.0-or-later
// "Validare intrari": blank editors, duplicates, the accepted selection in
// the mirror boxes, the working matrix, and the change rule that runs when
// a mirror's text changes.
#include <QSignalSpy>

#include "tests/multireg_windows/windowfixture.h"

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
  void blankEditorBeyondCountTakesNoPart();
  void mirrorChangesOnlyWhenTextDiffers();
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
  QCOMPARE(w.prompts.Messages(),
           QStringList{kDuplicates +
                       "\nx1 (parametrul 2) si x3 (parametrul 2) sunt acelasi parametru."});
  QCOMPARE(w.Focused(), w.Editor(1));
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  QVERIFY(!w.Box("Edit48")->isEnabled());
  QVERIFY(w.Mirror(1)->isHidden() && w.Mirror(1)->text() == "1");
  QVERIFY(RowHoldsColumn(*w.state, 1, 2) && RowHoldsColumn(*w.state, 2, 5));
  QVERIFY(RowHoldsColumn(*w.state, 3, 2) && OutputHoldsColumn(*w.state, 1));
}

// The reports belonged to the selection before: a validation of another one
// clears them, even one refused for its duplicates. The mirrors keep their
// texts, hidden since the editor changed: they no longer show the selection.
void ValidationTest::duplicatesAfterSuccessLeaveMirrorsAndClearReports() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 6, 5), "1", {"2", "5", "3"});
  w.Click("Button3");
  const QString report = w.Get<ReportBox>("RichEdit1")->toPlainText();
  QVERIFY(!report.isEmpty());
  w.TypeOver(w.Editor(3), "5");
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(),
           QStringList{kDuplicates +
                       "\nx2 (parametrul 5) si x3 (parametrul 5) sunt acelasi parametru."});
  QVERIFY(!w.Get("TabSheet2")->isEnabled());
  QCOMPARE(w.Mirror(3)->text(), QString("3"));
  QVERIFY(w.Mirror(3)->isHidden());
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), QString());
  QCOMPARE(w.Get<ReportBox>("RichEdit2")->toPlainText(), QString());
}

// Editor 5 emptied while shown and then left beyond a lowered count takes
// no part in the selection: the validation passes on editors 1 .. 3.
void ValidationTest::blankEditorBeyondCountTakesNoPart() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 24, 6), "1", "5");
  w.Empty(w.Editor(5));
  w.TypeOver(w.Box("Edit5"), "3");
  w.Enter("Edit5");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Focused(), w.Editor(1));
  QVERIFY(w.Editor(4)->isHidden() && w.Editor(5)->isHidden());
  w.Click("Button6");
  QVERIFY(w.prompts.boxes.empty());
  QVERIFY(w.Get("TabSheet2")->isEnabled());
  QCOMPARE(w.state->InputCount, 3);
  for (int k = 1; k <= 3; ++k) QCOMPARE(w.state->InputIndex[k], k + 1);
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

// A hidden editor beyond the count keeps its value through a reload of a
// smaller table; shown again by a raised count, it is refused when the
// validation copies it, even into a mirror that already held that text, so
// the fit never reads a column the table no longer has.
void ValidationTest::valueFromLargerTableRefusedWhenMirrorHoldsIt() {
  Window w;
  const QString table = w.WriteTable("t.txt", 12, 10);
  w.Validate(table, "1", {"2", "3", "8"});
  w.TypeOver(w.Box("Edit5"), "2");
  w.Enter("Edit5");
  w.Click("Button6");
  QVERIFY(w.prompts.boxes.empty() && w.Get("TabSheet2")->isEnabled());
  w.WriteTable("t.txt", 12, 5);
  QTest::keyClick(w.form.get(), Qt::Key_F5);
  QVERIFY(w.prompts.boxes.empty() && w.Get("TabSheet2")->isEnabled());
  w.TypeOver(w.Box("Edit5"), "3");
  w.Enter("Edit5");
  QCOMPARE(w.Editor(3)->text(), QString("8"));
  QCOMPARE(w.Mirror(3)->text(), QString("8"));
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Indexul intrarii este un numar intreg pozitiv, cuprins intre 1 si 5."});
  QCOMPARE(w.Editor(3)->text(), QString());
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
}

QTEST_MAIN(ValidationTest)
#include "validation_test.moc"
