// SPDX-License-Identifier: GPL-3.0-or-later
// Selections that cannot be estimated are refused before any computation,
// each with its cause: at the number of inputs and at "Validare intrari".
#include "tests/multireg_windows/windowfixture.h"

namespace {

// y, a year, a reading with negatives and a zero, their exact sum, a
// constant, a column of zeros and twice the year less 4000.
const QByteArray kDegenerateTable =
    "12.1 2001 -3.5 1997.5 7.5 0 2\r\n"
    "13.4 2002 -1.25 2000.75 7.5 0 4\r\n"
    "15.0 2003 0.5 2003.5 7.5 0 6\r\n"
    "14.2 2004 -2.0 2002 7.5 0 8\r\n"
    "17.9 2005 1.75 2006.75 7.5 0 10\r\n"
    "18.3 2006 -0.5 2005.5 7.5 0 12\r\n"
    "19.6 2007 2.25 2009.25 7.5 0 14\r\n"
    "21.0 2008 0 2008 7.5 0 16\r\n";

// Three determinations, then a trailing blank line.
const QByteArray kShortTable = "1 2 3 4 5\r\n2 3 5 7 11\r\n4 1 6 2 8\r\n\r\n";

}  // namespace

class RefusalsTest : public QObject {
  Q_OBJECT
 private slots:
  void selectionRefusedWithItsCause_data();
  void selectionRefusedWithItsCause();
  void tooManyInputsRefusedAtTheCount();
};

void RefusalsTest::selectionRefusedWithItsCause_data() {
  QTest::addColumn<QByteArray>("table");
  QTest::addColumn<QString>("output");
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QString>("message");
  QTest::newRow("the output among the inputs")
      << kDegenerateTable << "1" << QStringList{"2", "1"}
      << "Parametrul 1 este iesirea si nu poate fi si intrare.";
  QTest::newRow("a constant input") << kDegenerateTable << "1" << QStringList{"2", "5"}
                                    << "Intrarea x2 (parametrul 5) este constanta.";
  QTest::newRow("an input of zeros") << kDegenerateTable << "1" << QStringList{"6"}
                                     << "Intrarea x1 (parametrul 6) are numai zerouri.";
  QTest::newRow("the sum of two other inputs")
      << kDegenerateTable << "1" << QStringList{"2", "3", "4"}
      << "Intrarea x3 (parametrul 4) este o combinatie liniara exacta a intrarilor x1 "
         "(parametrul 2), x2 (parametrul 3).";
  QTest::newRow("a multiple of another input plus a constant")
      << kDegenerateTable << "1" << QStringList{"7", "2"}
      << "Intrarea x2 (parametrul 2) este o combinatie liniara exacta a intrarii x1 "
         "(parametrul 7).";
  QTest::newRow("fewer determinations than coefficients")
      << kShortTable << "1" << QStringList{"2", "3", "4"}
      << "Sunt doar 3 determinari pentru 4 coeficienti (3 intrari si termenul liber).";
}

void RefusalsTest::selectionRefusedWithItsCause() {
  QFETCH(QByteArray, table);
  QFETCH(QString, output);
  QFETCH(QStringList, inputs);
  QFETCH(QString, message);
  Window w;
  w.Validate(w.WriteFile("t.txt", table), output, inputs);
  QCOMPARE(w.prompts.Messages(), QStringList{message});
  QCOMPARE(w.prompts.Errors(), QStringList{});
  QCOMPARE(w.Focused(), w.Editor(1));
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  QVERIFY(!w.Box("Edit48")->isEnabled());
  for (int k = 1; k <= 20; ++k) QVERIFY(w.Mirror(k)->isHidden());
  w.Click("Button3");  // locked: nothing is computed
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), QString());
  QCOMPARE(QDir(w.folder.path()).entryList(QDir::Files), QStringList{"t.txt"});

  // An estimable selection of the same table is then accepted.
  w.prompts.Forget();
  w.FillEditors({"2", "3"});
  w.Click("Button6");
  if (inputs.size() != 2) return;  // the count still asks for more editors
  QVERIFY2(w.prompts.boxes.empty(), qPrintable(w.prompts.Messages().join('\n')));
  QVERIFY(w.Get("TabSheet2")->isEnabled());
}

void RefusalsTest::tooManyInputsRefusedAtTheCount() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 12, 4), "1", "4");
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Tabelul are 4 parametri, unul fiind iesirea: cel mult 3 pot fi intrari."});
  QCOMPARE(w.Box("Edit27")->text(), QString());
  QCOMPARE(w.state->InputCount, 0);
  QVERIFY(w.Editor(1)->isHidden() && !w.Btn("Button6")->isEnabled());
  QVERIFY(!w.Get("TabSheet2")->isEnabled());

  w.prompts.Forget();
  w.Click("Button5");  // the button refuses it the same way
  QCOMPARE(w.prompts.Messages().size(), 1);

  w.prompts.Forget();
  w.TypeOver(w.Box("Edit5"), "3");
  w.Enter("Edit5");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Box("Edit27")->text(), QString("3"));
  QVERIFY(w.Editor(3)->isVisible() && w.Btn("Button6")->isEnabled());
}

QTEST_MAIN(RefusalsTest)
#include "refusals_test.moc"
