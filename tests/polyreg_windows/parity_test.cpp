// SPDX-License-Identifier: GPL-3.0-or-later
// The table of faulty point files through the window: the file chosen in
// the dialog, the degree typed key by key and "OK". The first box shown
// carries the row's words, as regfit poly and predict poly give them; a
// refusal and an error leave no report, a warning lets the run go on.
#include <QtTest>
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/parityfaults.h"
#include "tests/support/scratchsettings.h"

class ParityTest : public QObject {
  Q_OBJECT
 private slots:
  void pointFaultsMeetTheSameWords();
};

void ParityTest::pointFaultsMeetTheSameWords() {
  for (const PointFault& f : kPointFaults) {
    const ScratchSettings settings;
    Forms forms;
    forms.Write("points.txt", QByteArray::fromStdString(f.file));
    forms.Load("points.txt");
    if (forms.form1.Button3->isEnabled()) forms.Run(QString::fromStdString(f.degree));
    const QByteArray row = QByteArray::fromStdString(f.name);
    QVERIFY2(!forms.prompts.boxes.empty(), row);
    QCOMPARE(forms.prompts.boxes.front().isError, f.told == Told::Error);
    QCOMPARE(forms.prompts.boxes.front().text, QString::fromStdString(f.words));
    QVERIFY2(QFile::exists(forms.dir.filePath("reg1_dat.dat")) == (f.told == Told::Warning), row);
  }
}

QTEST_MAIN(ParityTest)
#include "parity_test.moc"
