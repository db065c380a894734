// SPDX-License-Identifier: GPL-3.0-or-later
// The table of faulty table files through the window: the file chosen in
// the dialog, the output and the number of inputs confirmed, the inputs
// typed, "Validare intrari" and "Buton de calcul", each where the window
// offers it. The first box shown carries the row's words, as regfit multi and
// predict multi give them; a refusal and an error leave no report, a
// warning lets the computation go on.
#include <QtTest>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/parityfaults.h"
#include "tests/support/scratchsettings.h"

class ParityTest : public QObject {
  Q_OBJECT
 private slots:
  void tableFaultsMeetTheSameWords();
};

void ParityTest::tableFaultsMeetTheSameWords() {
  for (const TableFault& f : kTableFaults) {
    const ScratchSettings settings;
    Window w;
    const QString path = w.WriteFile("table.txt", QByteArray::fromStdString(f.file));
    QStringList inputs;
    for (int input : f.inputs) inputs << QString::number(input);
    // Each step where the window offers it to the user.
    w.Choose(path);
    if (w.Box("Edit4")->isVisible()) {
      w.Type("Edit4", QString::number(f.output));
      w.Enter("Edit4");
    }
    if (w.Box("Edit5")->isVisible()) {
      w.Type("Edit5", QString::number(inputs.size()));
      w.Enter("Edit5");
    }
    if (w.Editor(1)->isVisible()) w.FillEditors(inputs);
    for (const char* button : {"Button6", "Button3"}) {
      if (w.Btn(button)->isEnabled()) w.Click(button);
    }
    const QByteArray row = QByteArray::fromStdString(f.name);
    QVERIFY2(!w.prompts.boxes.empty(), row);
    QCOMPARE(w.prompts.boxes.front().isError, f.told == Told::Error);
    QCOMPARE(w.prompts.boxes.front().text, QString::fromStdString(f.words));
    QVERIFY2(
        QFile::exists(QDir(w.folder.path()).filePath("regdat1.dat")) == (f.told == Told::Warning),
        row);
  }
}

QTEST_MAIN(ParityTest)
#include "parity_test.moc"
