// SPDX-License-Identifier: GPL-3.0-or-later
// No run without validation: after a computation, any change of the output,
// the count or an input editor locks "Buton de calcul" until "Validare
// intrari" passes again; a run asked for anyway is refused with the cause
// and writes nothing.
#include "tests/multireg_windows/windowfixture.h"

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// What the user changes after the first computation.
enum class Change { Output, CountUp, CountDown, Editor, OutputUnconfirmed };

struct ChangeCase {
  QStringList inputs;  // of the first computation, output 1
  Change change;
  QString cause;
  QStringList inputsAfter;  // of the validation after the change
  int outputAfter;
};

void MakeChange(Window& w, Change change) {
  switch (change) {
    case Change::Output:
      w.TypeOver(w.Box("Edit4"), "7");
      w.Enter("Edit4");
      break;
    case Change::OutputUnconfirmed:
      w.TypeOver(w.Box("Edit4"), "7");
      break;
    case Change::CountUp:
      w.TypeOver(w.Box("Edit5"), "4");
      w.Enter("Edit5");
      break;
    case Change::CountDown:
      w.TypeOver(w.Box("Edit5"), "3");
      w.Enter("Edit5");
      break;
    case Change::Editor:
      w.TypeOver(w.Editor(2), "6");
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(Change)

class StaleRunTest : public QObject {
  Q_OBJECT
 private slots:
  void changeAfterComputationLocksTheRun_data();
  void changeAfterComputationLocksTheRun();
  void unconfirmedOutputIsNotValidated();
  void keysCannotRunALockedSelection();
};

void StaleRunTest::changeAfterComputationLocksTheRun_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<Change>("change");
  QTest::addColumn<QString>("cause");
  QTest::addColumn<QStringList>("inputsAfter");
  QTest::addColumn<int>("outputAfter");
  const QString output = "Indexul iesirii s-a schimbat dupa ultima validare.";
  const QString count = "Numarul de intrari s-a schimbat dupa ultima validare.";
  QTest::newRow("output 1 -> 7") << QStringList{"2", "3"} << Change::Output << output
                                 << QStringList{"2", "3"} << 7;
  QTest::newRow("count 2 -> 4") << QStringList{"2", "3"} << Change::CountUp << count
                                << QStringList{"2", "3", "4", "5"} << 1;
  QTest::newRow("count 6 -> 3") << QStringList{"2", "3", "4", "5", "6", "7"} << Change::CountDown
                                << count << QStringList{"2", "3", "4"} << 1;
  QTest::newRow("editor 2 -> 6") << QStringList{"2", "3"} << Change::Editor
                                 << "Indexul intrarii 2 s-a schimbat dupa ultima validare."
                                 << QStringList{"2", "6"} << 1;
}

void StaleRunTest::changeAfterComputationLocksTheRun() {
  QFETCH(QStringList, inputs);
  QFETCH(Change, change);
  QFETCH(QString, cause);
  QFETCH(QStringList, inputsAfter);
  QFETCH(int, outputAfter);
  Window w;
  w.Validate(w.WriteTable("t.txt", 14, 8), "1", inputs);
  w.Click("Button3");
  QVERIFY(w.prompts.boxes.empty());
  const QByteArray report = FileBytes("regdat1.dat");
  const QByteArray table = FileBytes("regdat2.dat");

  MakeChange(w, change);
  QVERIFY(!w.Btn("Button3")->isEnabled() && !w.Get("TabSheet2")->isEnabled());
  QVERIFY(!w.Box("Edit48")->isEnabled());
  // The settings group no longer shows a validated selection.
  for (int k = 1; k <= 20; ++k) QVERIFY(w.Mirror(k)->isHidden());
  emit w.Btn("Button3")->clicked();  // asked for all the same
  QCOMPARE(w.prompts.Messages(),
           QStringList{cause + " Apasati 'Validare intrari' inainte de calcul."});
  QCOMPARE(FileBytes("regdat1.dat"), report);
  QCOMPARE(FileBytes("regdat2.dat"), table);
  QVERIFY(w.prompts.Errors().isEmpty());

  // Validated again, the run is of the selection on screen.
  w.prompts.Forget();
  w.FillEditors(inputsAfter);
  w.Click("Button6");
  QVERIFY(w.prompts.boxes.empty());
  w.Click("Button3");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.state->OutputIndex, outputAfter);
  QCOMPARE(w.state->InputCount, inputsAfter.size());
  for (int k = 1; k <= 20; ++k) {
    QCOMPARE(w.Mirror(k)->isHidden(), k > inputsAfter.size());
    if (k <= inputsAfter.size()) QCOMPARE(w.Mirror(k)->text(), inputsAfter[k - 1]);
  }
  const QString lastLine = QStringLiteral("          a%1 = ").arg(inputsAfter.size());
  QVERIFY(w.Get<ReportBox>("RichEdit1")->toPlainText().contains(lastLine));
  QVERIFY(!w.Get<ReportBox>("RichEdit1")
               ->toPlainText()
               .contains(QStringLiteral("          a%1 = ").arg(inputsAfter.size() + 1)));
  for (int j = 1; j <= w.state->RowCount; ++j) {
    QCOMPARE(w.state->OutputColumn[j], w.state->DataTable(j, outputAfter));
  }
}

// An output typed over but not confirmed is not what the validation would
// take: it is refused, and the page stays locked.
void StaleRunTest::unconfirmedOutputIsNotValidated() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 14, 8), "1", {"2", "3"});
  MakeChange(w, Change::OutputUnconfirmed);
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Indexul iesirii 7 nu a fost confirmat: apasati 'Indexul iesirii' (sau "
                       "Enter in caseta) inainte de validare."});
  QVERIFY(!w.Btn("Button3")->isEnabled() && !w.Get("TabSheet2")->isEnabled());
  QCOMPARE(w.Box("Edit26")->text(), QString("1"));
}

// Alt+C (the button's letter) and F5 (the reload keeps the selection but
// validates only what was valid) compute nothing for a locked selection.
void StaleRunTest::keysCannotRunALockedSelection() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 14, 8), "1", {"2", "3"});
  MakeChange(w, Change::CountUp);
  QTest::keyClick(w.form.get(), Qt::Key_C, Qt::AltModifier);
  QTest::keyClick(w.Focused(), Qt::Key_F5);
  QVERIFY(!QFile::exists("regdat1.dat"));
  QVERIFY(!w.Btn("Button3")->isEnabled() && !w.Get("TabSheet2")->isEnabled());
  QVERIFY(w.prompts.Errors().isEmpty());
}

QTEST_MAIN(StaleRunTest)
#include "stalerun_test.moc"
