// SPDX-License-Identifier: GPL-3.0-or-later
// polyreg's window for the tests both windows share (tests/windows), on
// the fixture of polyreg's own tests.
#include "tests/windows/testedwindow.h"

#include "polyreg/core/fitpolynomial.h"
#include "tests/polyreg_windows/forms.h"

namespace {

// Drives a real polyreg window through the interface that both windows' shared tests use, turning
// each request into clicks and key presses on the fixture's form. Forms is the first base on
// purpose: bases are built in the order listed, so form1, its controls, the prompts and the folder
// already exist when the constructor hands them to TestedWindow. With the bases swapped it would
// pass on members not yet built.
class PolyregWindow : private Forms, public TestedWindow {
 public:
  PolyregWindow()
      : TestedWindow(Forms::prompts, dir,
                     {&form1, form1.Edit1, form1.RichEdit2, form1.ImportButton, form1.PdfButton,
                      form1.PrintButton, form1.RecentButton, form1.Opener, form1.Reports,
                      form1.StatsPage}) {}

  void Open(const QString& path) override {
    Forms::prompts.QueueFile(path);
    form1.Button2->click();
  }
  // An empty request types nothing, because value(0) gives an empty string past the list's end, so
  // the box is just left cleared.
  void Select(const QStringList& request) override {
    form1.Edit2->clear();
    QTest::keyClicks(form1.Edit2, request.value(0));
  }
  // Does nothing while Button3 is disabled, so a test may ask for a fit after a refused file and
  // then compare what is shown.
  void Fit(const QStringList& request) override {
    if (form1.Button3->isEnabled()) Run(request.value(0));
  }
  QString Loaded() const override { return QString("%1 points").arg(state.PointCount); }
  std::string DataFileName() const override { return state.DataFileName; }
  // The lines come in a fixed order, with grid rows and then message boxes at the end, so two
  // windows can be compared list against list.
  QStringList Shown() const override {
    QStringList shown{form1.Edit1->text(), form1.Edit2->text(), form1.RichEdit2->toPlainText(),
                      QString::number(form1.StringGrid1->RowCount()),
                      QString::number(form1.Series4->Count()),
                      // No curve before the first run makes the results window's charts.
                      QString::number(form2.Series3 != nullptr ? form2.Series3->Count() : 0),
                      AllCellsEmpty(*form1.StringGrid2) ? "no results" : "results",
                      form1.PageControl1->IsPageEnabled(form1.TabSheet2) ? "enabled" : "locked",
                      QDir::currentPath()};
    for (int row = 0; row < form1.StringGrid1->RowCount(); ++row)
      shown << form1.StringGrid1->Cell(0, row) + " " + form1.StringGrid1->Cell(1, row);
    for (const FakePrompts::Box& box : Forms::prompts.boxes)
      shown << (box.isError ? "error: " : "message: ") + box.text;
    return shown;
  }
};

}  // namespace

Program TestedProgram() {
  return Program::Polyreg;
}

QByteArray SmallData() {
  return kFivePoints;
}

QStringList SmallFit() {
  return {"2"};
}

QString ReportFileName() {
  return kPolyReportFile;
}

QString TableFileName() {
  return kPolyTableFile;
}

std::unique_ptr<TestedWindow> NewTestedWindow() {
  return std::make_unique<PolyregWindow>();
}
