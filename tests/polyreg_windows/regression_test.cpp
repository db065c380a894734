// SPDX-License-Identifier: GPL-3.0-or-later
// The regression run of polyreg and its results window on the real widgets.
#include <memory>

#include "shared/io/folderlock.h"
#include "tests/polyreg_windows/forms.h"
#include "tests/support/heldfolder.h"
#include "toolkit/controls/look.h"

// Drives polyreg's main window as a user would and checks what a run leaves in the report box, the
// result grid, the results window and the report files. Qt Test calls init before every test and
// every data row, so each starts from fresh windows with five points loaded and no run made. A
// test may load another file, then runs a degree and reads the widgets, the shared state and the
// boxes that the fake prompts recorded. The results window has no charts until a run has been
// made, so its series may be read only after one.
class RegressionTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    forms = std::make_unique<Forms>();
    forms->Write("five.txt", kFivePoints);
    forms->Load("five.txt");
  }
  // Qt Test calls this after a failed test too. Without the reset, the next init would build its
  // new Forms while the old windows were still alive.
  void cleanup() { forms.reset(); }

  void resultsWindowAsDesigned_data();
  void resultsWindowAsDesigned();
  void runOnFivePoints();
  void resultsWindowIsMadeAtTheFirstRun();
  void enterRunsTheRegression();
  void emptyDegreeAsksForIt();
  void singleBlankEndsWithConversionError();
  void failedFitLeavesPreviousResults();
  void runWithoutPointsFails();
  void undeterminedDegreeIsRefusedBeforeTheRun();
  void closedResultsWindowReopensAtNextRun();
  void runUndoesZoomButKeepsZooming();
  void decreasingPointsGiveCurveInIncreasingX();
  void copyPutsWhiteChartOnClipboard();
  void aFolderHeldByAnotherRunIsWaitedForUntilTheUserGivesUp();

 private:
  std::unique_ptr<Forms> forms;
};

void RegressionTest::resultsWindowAsDesigned_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QString>("text");
  // Each place is x, y, width and height relative to the control's parent, which is how geometry()
  // reports it.
  QTest::newRow("Button2") << "Button2" << QRect(16, 16, 75, 25) << "COPY";
  QTest::newRow("Button3") << "Button3" << QRect(112, 16, 75, 25) << "ZOOM IN";
  QTest::newRow("Button4") << "Button4" << QRect(208, 16, 75, 25) << "ZOOM OUT";
  QTest::newRow("Chart2") << "Chart2" << QRect(15, 56, 394, 273) << "";
  QTest::newRow("Button1") << "Button1" << QRect(16, 344, 393, 25) << "Inchidere grafic rezultate";
}

void RegressionTest::resultsWindowAsDesigned() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(QString, text);
  // The lookup goes by object name. QVERIFY leaves the function when it fails, so a missing
  // control is never dereferenced below.
  auto* control = forms->ShownResults().findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->geometry(), place);
  QCOMPARE(ShownText(control), text);
  QCOMPARE(control->toolTip(), QString());
  QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(forms->form2.windowTitle(), QString("Grafic rezultate"));
}

// Its controls and charts wait for the first run, so that the main
// window paints sooner; a new file before it leaves them unmade.
void RegressionTest::resultsWindowIsMadeAtTheFirstRun() {
  TForm2& r = forms->form2;
  // Four points instead of the five from init, so the counts of 4 below can only come from this
  // file.
  forms->Write("more.txt", "1 1\r\n2 4\r\n3 9.5\r\n4 16\r\n");
  forms->Load("more.txt");
  // The pointer itself is null here, not just the chart empty.
  QVERIFY(r.Chart2 == nullptr);
  forms->Run("2");
  QVERIFY(r.isVisible());
  QCOMPARE(r.Series2->Count(), 4);
  QCOMPARE(r.Series4->Count(), 4);
  QCOMPARE(r.findChildren<ChartView*>().size(), 2);
}

void RegressionTest::runOnFivePoints() {
  TForm1& f = forms->form1;
  TForm2& r = forms->form2;
  forms->Run("2");
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(f.RichEdit2->toPlainText(), Forms::ReadText(forms->dir.filePath("reg1_dat.dat")));
  // Guards the comparison above, which two empty texts would also pass.
  QVERIFY(f.RichEdit2->toPlainText().size() > 100);
  TextGrid& grid = *f.StringGrid2;
  // One header row and five points. Cell takes the column first, then the row.
  QCOMPARE(grid.RowCount(), 6);
  QCOMPARE(grid.FixedRows(), 1);
  const QStringList headers{"Nr. crt.", "X", "Y", "Yc", "Abaterea %"};
  for (int column = 0; column < 5; ++column) QCOMPARE(grid.Cell(column, 0), headers[column]);
  for (int row = 1; row <= 5; ++row) {
    QCOMPARE(grid.Cell(0, row), QString::number(row));
    // The x of the five points are 1 to 5, so the X column reads the same as the running number
    // beside it.
    QCOMPARE(grid.Cell(1, row), QString::number(row));
    QVERIFY(!grid.Cell(3, row).isEmpty() && !grid.Cell(4, row).isEmpty());
  }
  QCOMPARE(grid.Cell(2, 5), QString("25.1"));
  QCOMPARE(r.Series2->Count(), 5);
  // The curve is 100 samples running from the smallest x to the largest, here from 1 to 5, however
  // many points were measured.
  QCOMPARE(r.Series3->Count(), 100);
  QCOMPARE(r.Series3->Points().last().x(), 5.0);
  QCOMPARE(r.Series3->Points().first().x(), 1.0);
  QVERIFY(r.isVisible());
  const Qt::WindowFlags flags = r.windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint));
  // The degree field has the focus after a run, ready for another degree.
  QCOMPARE(f.focusWidget(), f.Edit2);
  QCOMPARE(forms->state.PolyDegree, 2);
}

void RegressionTest::enterRunsTheRegression() {
  TForm1& f = forms->form1;
  QTest::keyClicks(f.Edit2, "2");
  QTest::keyClick(f.Edit2, Qt::Key_Return);
  QVERIFY(forms->prompts.boxes.empty());
  QVERIFY(forms->form2.isVisible());
  QCOMPARE(forms->form2.Series3->Count(), 100);
  QCOMPARE(f.StringGrid2->RowCount(), 6);
  // Return starts the run and adds nothing to the field.
  QCOMPARE(f.Edit2->text(), QString("2"));
}

void RegressionTest::emptyDegreeAsksForIt() {
  TForm1& f = forms->form1;
  // Edit2 is still empty after init, and this is answered by a message. A blank is not empty: it
  // goes on to the number conversion and ends as an error.
  f.Button3->click();
  QCOMPARE(forms->prompts.Messages(),
           QStringList{"Introduceti mai intai gradul polinomului de regresie."});
  QCOMPARE(f.focusWidget(), f.Edit2);
  QVERIFY(!forms->form2.isVisible());
}

void RegressionTest::singleBlankEndsWithConversionError() {
  forms->Run(" ");
  QCOMPARE(forms->prompts.Messages(), QStringList{});
  // The adjacent literals join into one string, so this is a single box with two lines.
  QCOMPARE(forms->prompts.Errors(),
           QStringList{"' ' is not a valid integer value.\n"
                       "Gradul polinomului: ' ' nu este un numar intreg intre 1 si 5."});
  QVERIFY(!QFile::exists(forms->dir.filePath("reg1_dat.dat")));
  QVERIFY(!forms->form2.isVisible());
  // The results grid keeps the rows of the file: a header and five points.
  QCOMPARE(forms->form1.StringGrid2->RowCount(), 6);
}

// A report file that cannot be written ends the run at the fit, before
// anything is shown.
void RegressionTest::failedFitLeavesPreviousResults() {
  TForm1& f = forms->form1;
  forms->Run("2");
  const QString report = f.RichEdit2->toPlainText();
  const QString yc = f.StringGrid2->Cell(3, 2);
  const QList<QPointF> curve = forms->form2.Series3->Points();
  // A folder of the same name makes the report impossible to open for writing, whatever rights the
  // user has. The file must go first, as mkdir fails on a name already taken.
  QVERIFY(QFile::remove(forms->dir.filePath("reg1_dat.dat")));
  QVERIFY(QDir(forms->dir.path()).mkdir("reg1_dat.dat"));
  // Degree 1 gives other values than degree 2, so anything leaking from the failed run would
  // differ from what was saved above.
  forms->Run("1");
  QCOMPARE(forms->prompts.Errors().size(), 1);
  QCOMPARE(f.RichEdit2->toPlainText(), report);
  QCOMPARE(f.StringGrid2->Cell(3, 2), yc);
  QCOMPARE(f.StringGrid2->RowCount(), 6);
  QCOMPARE(forms->form2.Series3->Points(), curve);
  QCOMPARE(forms->form2.Series2->Count(), 5);
  QVERIFY(forms->form2.isVisible());
}

void RegressionTest::runWithoutPointsFails() {
  forms->Write("empty.txt", "");
  forms->Load("empty.txt");
  forms->Run("1");
  QCOMPARE(forms->prompts.Errors().size(), 1);
  QVERIFY(!forms->form2.isVisible());
  QCOMPARE(forms->form1.RichEdit2->toPlainText(), QString());
}

// Four points on two distinct x cannot determine a quadratic: the run is
// refused with its cause, before any report is written.
void RegressionTest::undeterminedDegreeIsRefusedBeforeTheRun() {
  forms->Write("repeated.txt", "1 2\n1 3\n2 5\n2 6\n");
  forms->Load("repeated.txt");
  forms->Run("2");
  QCOMPARE(forms->prompts.Messages(),
           QStringList{"Punctele au doar 2 valori distincte ale lui x, iar gradul 2 are 3 "
                       "coeficienti."});
  QVERIFY(forms->prompts.Errors().isEmpty());
  QVERIFY(!QFile::exists(forms->dir.filePath("reg1_dat.dat")));
  QVERIFY(!forms->form2.isVisible());
  // Degree 1 has two coefficients and the points have two distinct x, so the same file now runs:
  // the refusal depends on the degree, not on repeated x alone.
  forms->Run("1");
  QVERIFY(QFile::exists(forms->dir.filePath("reg1_dat.dat")));
}

void RegressionTest::closedResultsWindowReopensAtNextRun() {
  forms->Run("2");
  forms->form2.Button1->click();
  QVERIFY(!forms->form2.isVisible());
  // Closing only hides the window; its series keep their points.
  QCOMPARE(forms->form2.Series3->Count(), 100);
  forms->Run("1");
  QVERIFY(forms->form2.isVisible());
  QVERIFY(!(forms->form2.windowFlags() & Qt::WindowMinimizeButtonHint));
  QCOMPARE(forms->state.PolyDegree, 1);
  // A minimised window is restored by the next run.
  forms->form2.showMinimized();
  QVERIFY(forms->form2.isMinimized());
  forms->Run("2");
  // Qt counts a minimised window as visible, so isVisible alone would not show that it was
  // restored.
  QVERIFY(forms->form2.isVisible() && !forms->form2.isMinimized());
  QVERIFY(forms->prompts.boxes.empty());
}

void RegressionTest::runUndoesZoomButKeepsZooming() {
  TForm2& r = forms->form2;
  forms->Run("2");
  r.Button3->click();
  QVERIFY(r.Chart2->IsZooming());
  // The button stays pressed while dragging zooms, clicked again too.
  QVERIFY(r.Button3->isChecked());
  r.Button3->click();
  QVERIFY(r.Button3->isChecked() && r.Chart2->IsZooming());
  // A 10 by 10 rectangle with its top left corner at the middle of the plot, which zooms without
  // simulating a drag.
  r.Chart2->ZoomInto(QRectF(r.Chart2->chart()->plotArea().center(), QSizeF(10, 10)));
  QVERIFY(r.Chart2->IsZoomed());
  // The new run resets the visible range but leaves the zoom mode and its pressed button on.
  forms->Run("3");
  QVERIFY(!r.Chart2->IsZoomed());
  QVERIFY(r.Chart2->IsZooming());
  QVERIFY(r.Button3->isChecked());
  r.Button4->click();
  QVERIFY(!r.Button3->isChecked() && !r.Chart2->IsZooming());
  // A second click leaves the mode off; the button does not toggle it.
  r.Button4->click();
  QVERIFY(!r.Chart2->IsZooming());
}

void RegressionTest::decreasingPointsGiveCurveInIncreasingX() {
  forms->Write("down.txt", "5 25.1\n4 15.8\n3 9.2\n2 3.9\n1 2.1\n");
  forms->Load("down.txt");
  forms->Run("2");
  const QList<QPointF> curve = forms->form2.Series3->Points();
  QCOMPARE(curve.size(), 100);
  QCOMPARE(curve.first().x(), 1.0);
  QCOMPARE(curve.last().x(), 5.0);
  // Starts at 1 because each sample is compared with the one before it.
  for (int i = 1; i < curve.size(); ++i) QVERIFY(curve[i - 1].x() <= curve[i].x());
  const QList<QPointF> points = forms->form2.Series2->Points();
  // The measured points are reordered as well: the file's last line, 1 2.1, comes first.
  QCOMPARE(points.first(), QPointF(1, 2.1));
}

void RegressionTest::copyPutsWhiteChartOnClipboard() {
  TForm2& r = forms->form2;
  forms->Run("2");
  r.Button2->click();
  QCOMPARE(forms->prompts.copies, 1);
  // The picture is in device pixels: a 394 by 273 chart at a ratio of 2 gives 788 by 546.
  QCOMPARE(forms->prompts.clipboard.size(), r.Chart2->size() * r.Chart2->devicePixelRatio());
  QCOMPARE(CornerColour(forms->prompts.clipboard), QColor(Qt::white));
  QCOMPARE(forms->prompts.Messages(), QStringList{"Graficul a fost copiat in Clipboard."});
  // White belongs to the copy only; the chart on the screen still has the button face colour
  // afterwards.
  QCOMPARE(CornerColour(r.Chart2->Grab()), ButtonFaceColor());
}

QTEST_MAIN(RegressionTest)
// Giving up the wait ends the run with the files, the report box and the
// grid as they were; the next run goes through.
void RegressionTest::aFolderHeldByAnotherRunIsWaitedForUntilTheUserGivesUp() {
  TForm1& f = forms->form1;
  forms->Run("2");
  const QString report = Forms::ReadText(forms->dir.filePath("reg1_dat.dat"));
  const QString table = Forms::ReadText(forms->dir.filePath("reg2_dat.dat"));
  {
    // Holds the folder until the end of this block, so the run that is to succeed has to come
    // after the closing brace.
    const HeldFolder other(forms->dir.path().toStdString());
    QVERIFY(other.Held());
    forms->prompts.giveUpAfter = 0.2;
    forms->Run("3");
    const QString folder = QDir(forms->dir.path()).absolutePath();
    QCOMPARE(forms->prompts.Errors(),
             QStringList{QString::fromStdString(FolderWaitCancelledMessage(folder.toStdString()))});
    QCOMPARE(forms->prompts.waitedFolders.first(), folder);
    QCOMPARE(forms->prompts.waitsEnded, 1);
    QCOMPARE(Forms::ReadText(forms->dir.filePath("reg1_dat.dat")), report);
    QCOMPARE(Forms::ReadText(forms->dir.filePath("reg2_dat.dat")), table);
    QCOMPARE(f.RichEdit2->toPlainText(), report);
  }
  // Drops the recorded cancellation error, so the check for no boxes sees only the next run.
  forms->prompts.Forget();
  forms->Run("3");
  QVERIFY(forms->prompts.boxes.empty());
  // The report names its degree after an equals sign, so this tells the new report from the degree
  // 2 one.
  QVERIFY(Forms::ReadText(forms->dir.filePath("reg1_dat.dat")).contains("= 3"));
}

#include "regression_test.moc"
