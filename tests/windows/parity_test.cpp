// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of faulty files through the window: the file chosen in the
// dialog, then the fit asked for, each step where the window offers it
// (polyreg's degree and "OK"; multireg's output, number of inputs and
// inputs, "Validare intrari" and "Buton de calcul"). The first box shown
// carries the row's words, as regfit and regfit predict give them; a
// refusal and an error leave no report, a warning lets the fit go on.
#include <QtTest>
#include <memory>
#include <string>

#include "tests/support/parityfaults.h"
#include "tests/support/scratchsettings.h"
#include "tests/windows/testedwindow.h"

Q_DECLARE_METATYPE(Told)

namespace {

void AddRow(const std::string& name, const std::string& file, const QStringList& request, Told told,
            const std::string& words) {
  QTest::addRow("%s: %s", ProgramName(TestedProgram()), name.c_str())
      << QByteArray::fromStdString(file) << request << told << QString::fromStdString(words);
}

}  // namespace

class ParityTest : public QObject {
  Q_OBJECT
 private slots:
  void faultsMeetTheSameWords_data();
  void faultsMeetTheSameWords();
};

// polyreg's rows are the point faults, multireg's the table faults.
void ParityTest::faultsMeetTheSameWords_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QStringList>("request");
  QTest::addColumn<Told>("told");
  QTest::addColumn<QString>("words");
  if (TestedProgram() == Program::Polyreg) {
    for (const PointFault& f : kPointFaults)
      AddRow(f.name, f.file, {QString::fromStdString(f.degree)}, f.told, f.words);
    return;
  }
  for (const TableFault& f : kTableFaults) {
    QStringList request{QString::number(f.output)};
    for (int input : f.inputs) request << QString::number(input);
    AddRow(f.name, f.file, request, f.told, f.words);
  }
}

void ParityTest::faultsMeetTheSameWords() {
  QFETCH(QByteArray, file);
  QFETCH(QStringList, request);
  QFETCH(Told, told);
  QFETCH(QString, words);
  const ScratchSettings settings;
  const std::unique_ptr<TestedWindow> w = NewTestedWindow();
  w->Open(w->Write("data.txt", file));
  w->Fit(request);
  QVERIFY(!w->prompts.boxes.empty());
  QCOMPARE(w->prompts.boxes.front().isError, told == Told::Error);
  QCOMPARE(w->prompts.boxes.front().text, words);
  QCOMPARE(QFile::exists(w->folder.filePath(ReportFileName())), told == Told::Warning);
}

QTEST_MAIN(ParityTest)
#include "parity_test.moc"
