// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of polyreg on the real widgets: its controls, the states
// of the data file, the degree checks, copy and zoom of the data chart.
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/expectedtexts.h"
#include "toolkit/controls/look.h"

namespace {

// The refusal text comes from the shared expected texts, so this test and the opening test hold
// the window to the same words.
const QString kRefused = kRefusedDataFileText;
// Text that does not read as an integer gets this message, an integer outside 1 to 5 gets
// kOutOfRange: "a" the first, "6" the second. degreeBoxTellsItsRefusal spells both sentences out
// again, so a changed wording has to be changed there too.
const QString kNotInteger =
    "Gradul polinomului este un numar de tip intreg. Introduceti va rog o cifra cuprinsa "
    "intre 1 si 5.";
const QString kOutOfRange = "Gradul polinomului este cuprins intre 1 si 5.";

}  // namespace

// The private slots are the tests. Each one, and each data row of one, starts with newly built
// windows, so a test loads its own file and depends on no other test having run.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { forms = std::make_unique<Forms>(); }
  // Qt Test calls this after a failed check as well, so the windows of a failed row are gone
  // before init builds the next ones.
  void cleanup() { forms.reset(); }

  void controlsAsDesigned_data();
  void controlsAsDesigned();
  void startState();
  void fileStates();
  void emptyFileIsRefused();
  void degreeChecks_data();
  void degreeChecks();
  void degreeBoxTellsItsRefusal();
  void regressionPageTakesFocusOnlyWhenEnabled();
  void loadingClearsTheLastRun();
  void dataGridShowsTheFilesText();
  void copyPutsWhiteChartOnClipboard();
  void zoomInAndOut();
  void newFileUndoesTheZoom();
  void exitClosesTheWindow();

 private:
  std::unique_ptr<Forms> forms;
};

void MainWindowTest::controlsAsDesigned_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("hint");
  // The name does double duty: it tags the row in the test output and is the object name that
  // controlsAsDesigned looks up. The rectangle is x, y, width, height.
  auto row = [](const char* name, QRect place, const QString& text, const QString& hint = {}) {
    QTest::newRow(name) << QString(name) << place << text << hint;
  };
  row("PageControl1", {96, 64, 843, 577}, "");
  row("Button1", {736, 8, 75, 25}, "EXIT", "Buton de iesire.");
  row("Label2", {32, 48, 97, 16}, "Fisier de date");
  row("Edit1", {136, 48, 273, 24}, "");
  row("Button2", {416, 48, 145, 25}, "Selectie fisier date");
  row("GroupBox2", {64, 104, 201, 409}, " Tabel de date ");
  row("StringGrid1", {24, 40, 161, 353}, "",
      "Aici vor fi incarcate datele din fisierul ales de dumneavoastra, prin intermediul "
      "optiunii 'Cauta fisier'.");
  row("GroupBox1", {304, 104, 449, 409}, " Grafic date primare ");
  row("Button4", {24, 40, 57, 25}, "Copy");
  row("Button5", {104, 40, 75, 25}, "Zoom in");
  row("Button6", {200, 40, 75, 25}, "Zoom out");
  row("Chart1", {24, 80, 401, 313}, "",
      "Aici va fi afisat graficul construit cu datele din 'Tabel de date'");
  row("Label4", {48, 56, 130, 16}, "Gradul polinomului");
  row("Edit2", {200, 48, 33, 24}, "",
      "Aici introduceti gradul polinomului de regresie cu, care doriti sa aproximati  functia "
      "dumneavoastra.");
  row("Button3", {248, 48, 49, 25}, "OK",
      "Calcul coeficienti de regresie si afisare grafic rezultate.");
  row("Label11", {8, 104, 801, 16}, QString(160, '-'));
  row("Label5", {80, 136, 245, 16}, "Coeficientii polinomului de regresie");
  row("Label6", {560, 136, 156, 16}, "Rezultate comparative");
  // Shorter than designed by the line under them that says which fit the
  // window shows.
  row("RichEdit2", {32, 168, 377, 297}, "");
  row("StringGrid2", {448, 168, 345, 297}, "");
  row("Label7", {40, 104, 362, 29}, "Program de regresie polinomiala");
  row("Label1", {40, 144, 278, 29}, "Echipa proiectului regfit");
}

void MainWindowTest::controlsAsDesigned() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(QString, text);
  QFETCH(QString, hint);
  // The search goes through all levels of children, so a button inside a group box is found by
  // name alone. Its place is still relative to its direct parent, which is why Button4 stands at
  // 24, 40.
  auto* control = forms->form1.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  // Position and height of a label are exact, its width only a minimum. Label11, the dashed line,
  // is left out here and so must match its whole rectangle in the last branch.
  if (qobject_cast<QLabel*>(control) != nullptr && name != "Label11") {
    // A label grows with a font wider than the one its size was made for.
    QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->height(), place.height());
    QVERIFY(control->width() >= place.width());
  } else if (QStringList{"PageControl1", "GroupBox2", "StringGrid1", "GroupBox1", "StringGrid2"}
                 .contains(name)) {
    // Widened for the widest numbers of a file (and moved beside a widened
    // one): the designed place is the least.
    QCOMPARE(control->y(), place.y());
    QCOMPARE(control->height(), place.height());
    QVERIFY(control->x() >= place.x() && control->width() >= place.width());
  } else {
    QCOMPARE(control->geometry(), place);
  }
  QCOMPARE(ShownText(control), text);
  // A row without a hint passes a null string, which equals an empty tooltip, so such a row also
  // proves that the control has none.
  QCOMPARE(control->toolTip(), hint);
}

void MainWindowTest::startState() {
  TForm1& f = forms->form1;
  QCOMPARE(f.windowTitle(), QString("Program pentru analiza de regresie polinomiala"));
  QCOMPARE(f.PageControl1->tabText(0), QString("Date  primare"));
  QCOMPARE(f.PageControl1->tabText(1), QString("Analiza de regresie"));
  QCOMPARE(f.PageControl1->tabText(2), QString("Autori program"));
  QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
  // Asked of the window, focusWidget() names the child that has the focus within it, so this holds
  // even while the window is not the active one.
  QCOMPARE(f.focusWidget(), f.Button2);
  // The locked page and the disabled OK button are the two bars against a run without data. They
  // go up and down together in fileStates.
  QVERIFY(!f.PageControl1->IsPageEnabled(f.TabSheet2));
  QVERIFY(!f.Button3->isEnabled());
  QVERIFY(f.Edit1->isReadOnly());
  // Both grids have 100 rows until a file sets the number: a loaded file gives one row for each
  // point and one for the header.
  QCOMPARE(f.StringGrid1->RowCount(), 100);
  QCOMPARE(f.StringGrid1->ColumnCount(), 2);
  QCOMPARE(f.StringGrid2->RowCount(), 100);
  QCOMPARE(f.StringGrid2->ColumnCount(), 5);
  QCOMPARE(f.StringGrid2->columnWidth(4), 71);
  QVERIFY(AllCellsEmpty(*f.StringGrid1) && AllCellsEmpty(*f.StringGrid2));
  QCOMPARE(f.Button2->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(f.StringGrid1->cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(!forms->form2.isVisible());
}

// No file, file named, file refused, file loaded; a cancelled dialog changes
// nothing, a file that cannot be read leaves the window as a refused one.
void MainWindowTest::fileStates() {
  TForm1& f = forms->form1;
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  QCOMPARE(f.Edit1->text(), forms->dir.filePath("three.txt"));
  QVERIFY(f.PageControl1->IsPageEnabled(f.TabSheet2) && f.Button3->isEnabled());
  // Three points and the header make 4 rows, so point n stands in row n. Cell takes the column
  // first: Cell(1, 3) is the Y of the third point, 30.
  QCOMPARE(f.StringGrid1->RowCount(), 4);
  QCOMPARE(f.StringGrid1->Cell(0, 0), QString("X"));
  QCOMPARE(f.StringGrid1->Cell(1, 0), QString("Y"));
  QCOMPARE(f.StringGrid1->Cell(1, 3), QString("30"));
  QCOMPARE(f.Series4->Count(), 3);
  QVERIFY(forms->prompts.boxes.empty());

  // The answer is queued before the click because the click itself opens the dialog that uses it
  // up.
  forms->prompts.QueueCancel();
  f.Button2->click();
  QCOMPARE(f.Edit1->text(), forms->dir.filePath("three.txt"));
  QCOMPARE(f.Series4->Count(), 3);

  // Named but not readable: the window is cleared, nothing can run; the
  // previous file's points stay whole in the state.
  forms->Load("missing.txt");
  QCOMPARE(forms->prompts.Errors(),
           QStringList{"File not found.\nFisierul sau directorul lui nu exista."});
  QCOMPARE(f.Edit1->text(), QString());
  QVERIFY(!f.PageControl1->IsPageEnabled(f.TabSheet2) && !f.Button3->isEnabled());
  QVERIFY(AllCellsEmpty(*f.StringGrid1));
  QCOMPARE(f.Series4->Count(), 0);
  QCOMPARE(forms->state.PointCount, 3);
  // The points in the state count from 1, so index 3 is the last of the three, with Y = 30.
  QCOMPARE(forms->state.YData[3], 30.0L);
  forms->prompts.Forget();

  // The first line is good and 4e1 would be 40 in exponent notation, yet the file is refused as a
  // whole: not even its first point reaches the grid.
  forms->Write("letter.txt", "1 2\n3 4e1\n");
  forms->Load("letter.txt");
  QCOMPARE(forms->prompts.Messages(), QStringList{kRefused});
  QCOMPARE(f.Edit1->text(), QString());
  QVERIFY(!f.PageControl1->IsPageEnabled(f.TabSheet2) && !f.Button3->isEnabled());
  QVERIFY(AllCellsEmpty(*f.StringGrid1));
  // Two points would have made 3 rows. The 4 rows are those of three.txt, with their cells
  // emptied: a refusal clears the grid but does not resize it.
  QCOMPARE(f.StringGrid1->RowCount(), 4);
  QCOMPARE(f.Series4->Count(), 0);
  // After a refusal the state names the refused file while its points are still those of
  // three.txt, although the path box is empty. Code that reads the state must not take the name as
  // proof of where the points came from.
  QCOMPARE(QString::fromStdString(forms->state.DataFileName), forms->dir.filePath("letter.txt"));
  QCOMPARE(forms->state.PointCount, 3);
}

// An empty file is refused at load, with the error box that says so.
void MainWindowTest::emptyFileIsRefused() {
  TForm1& f = forms->form1;
  forms->Write("empty.txt", "");
  forms->Load("empty.txt");
  // This comes as an error box, as for a missing file, whereas a file with unreadable contents is
  // refused with a plain message.
  QCOMPARE(forms->prompts.Errors(), QStringList{"Read beyond end of file.\nFisierul este gol."});
  QCOMPARE(f.Edit1->text(), QString());
  QCOMPARE(f.Series4->Count(), 0);
  QVERIFY(!f.PageControl1->IsPageEnabled(f.TabSheet2));
}

void MainWindowTest::degreeChecks_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("pasted");
  QTest::addColumn<QStringList>("messages");
  // What the degree box holds after the input: a refused value is wiped completely, an accepted
  // one stays exactly as entered, blanks and prefix included.
  QTest::addColumn<QString>("left");
  QTest::newRow("6") << "6" << false << QStringList{kOutOfRange} << "";
  QTest::newRow("0") << "0" << false << QStringList{kOutOfRange} << "";
  QTest::newRow("a") << "a" << false << QStringList{kNotInteger} << "";
  QTest::newRow("sign alone") << "-" << false << QStringList{kNotInteger} << "";
  // The check runs at each key. "1" passes, then "0" makes it 10, which is out of range; the box
  // ends up empty, not back at "1", and there is one message.
  QTest::newRow("1 then 0") << "10" << false << QStringList{kOutOfRange} << "";
  QTest::newRow("3") << "3" << false << QStringList{} << "3";
  // A single blank is let through in silence because a number may follow it, as in " 4" below. The
  // second blank makes the text a refused one.
  QTest::newRow("one blank") << " " << false << QStringList{} << " ";
  QTest::newRow("two blanks") << "  " << false << QStringList{kNotInteger} << "";
  // "3" is accepted first, then the blank after it turns the whole text into a non-integer. Blanks
  // are thus allowed before the digit but not behind it.
  QTest::newRow("trailing blank") << "3 " << false << QStringList{kNotInteger} << "";
  QTest::newRow("leading blank") << " 4" << false << QStringList{} << " 4";
  // The prefixes $ and 0x count as part of an integer, so $3 and 0x3 pass and $6 fails on its
  // range, not on its form.
  QTest::newRow("pasted $3") << "$3" << true << QStringList{} << "$3";
  QTest::newRow("pasted 0x3") << "0x3" << true << QStringList{} << "0x3";
  QTest::newRow("pasted $6") << "$6" << true << QStringList{kOutOfRange} << "";
  // Typed key by key, the sign would be refused alone and the 2 then accepted. Only pasted does -2
  // reach the check whole, where it is an integer out of range.
  QTest::newRow("pasted -2") << "-2" << true << QStringList{kOutOfRange} << "";
}

void MainWindowTest::degreeChecks() {
  QFETCH(QString, text);
  QFETCH(bool, pasted);
  QFETCH(QStringList, messages);
  QFETCH(QString, left);
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  // The load unlocks the page that holds the degree box; a disabled box would take no keys.
  forms->Load("three.txt");
  EditBox* edit = forms->form1.Edit2;
  // insert() changes the text in one step, so the check sees the finished value once. keyClicks
  // sends one key at a time, and the check sees each text on the way.
  if (pasted) {
    edit->insert(text);
  } else {
    QTest::keyClicks(edit, text);
  }
  QCOMPARE(forms->prompts.Messages(), messages);
  QCOMPARE(edit->text(), left);
  // A valid degree alone starts no run: the results window stays hidden.
  QVERIFY(!forms->form2.isVisible());
}

// After the message of a refused value has gone, the empty degree box
// still says what it refused and why, until a degree is typed.
void MainWindowTest::degreeBoxTellsItsRefusal() {
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  EditBox* edit = forms->form1.Edit2;
  // The designed hint is kept from before the first refusal, as the refusal is added below it on a
  // new line and must vanish again without a trace.
  const QString hint = edit->toolTip();
  QTest::keyClicks(edit, "6");
  QCOMPARE(edit->text(), QString());
  QCOMPARE(edit->toolTip(),
           hint + "\nValoarea 6 a fost refuzata: Gradul polinomului este cuprins intre 1 si 5.");
  // The box was emptied after the 6, so the refused text is "a" and not "6a", and the tooltip now
  // ends with the newer refusal.
  QTest::keyClicks(edit, "a");
  QVERIFY(
      edit->toolTip().endsWith("Valoarea a a fost refuzata: Gradul polinomului este un numar "
                               "de tip intreg. Introduceti va rog o cifra cuprinsa intre 1 si "
                               "5."));
  QTest::keyClicks(edit, "3");
  QCOMPARE(edit->text(), QString("3"));
  QCOMPARE(edit->toolTip(), hint);
}

void MainWindowTest::regressionPageTakesFocusOnlyWhenEnabled() {
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet2);
  // The page can be shown while it is locked, but its degree box must not get the focus then.
  // After a load the same call puts the focus there.
  QVERIFY(f.focusWidget() != f.Edit2);
  f.PageControl1->ShowPage(f.TabSheet1);
  QCOMPARE(f.focusWidget(), f.Button2);
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  f.PageControl1->ShowPage(f.TabSheet2);
  QCOMPARE(f.focusWidget(), f.Edit2);
}

void MainWindowTest::loadingClearsTheLastRun() {
  TForm1& f = forms->form1;
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  forms->Run("2");
  // Shows that the run did fill the results grid; without this the checks for empty cells below
  // could pass on a run that never happened.
  QCOMPARE(f.StringGrid2->Cell(0, 0), QString("Nr. crt."));
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  // Exactly the rows of the new file, all empty.
  QCOMPARE(f.StringGrid2->RowCount(), 4);
  QVERIFY(AllCellsEmpty(*f.StringGrid2));
  QCOMPARE(forms->form2.Series2->Count(), 0);
  QCOMPARE(forms->form2.Series3->Count(), 0);
  QCOMPARE(f.RichEdit2->toPlainText(), QString());
  QCOMPARE(f.Edit2->text(), QString());
  // Loading empties the results window but does not close it. The degree of the last run also
  // stays in the state, although the degree box is cleared.
  QVERIFY(forms->form2.isVisible());
  QCOMPARE(forms->state.PolyDegree, 2);
}

// The data grid shows each number as the file wrote it, every digit; a
// number longer than a cell holds shows in the general format, and its
// copy and tooltip keep the file's text.
void MainWindowTest::dataGridShowsTheFilesText() {
  TForm1& f = forms->form1;
  // The sign and the trailing zero of +2.50 would be lost if the grid printed the parsed value.
  // The last number has too many digits for a cell, so Cell gives "1" and WholeText the text of
  // the file.
  forms->Write("texts.txt",
               "1700000060.123457 23.270806\n+2.50 1.0000000000000000000000000000000000001\n");
  forms->Load("texts.txt");
  QCOMPARE(f.StringGrid1->Cell(0, 1), QString("1700000060.123457"));
  QCOMPARE(f.StringGrid1->Cell(1, 1), QString("23.270806"));
  QCOMPARE(f.StringGrid1->Cell(0, 2), QString("+2.50"));
  QCOMPARE(f.StringGrid1->Cell(1, 2), QString("1"));
  QCOMPARE(f.StringGrid1->WholeText(1, 2), QString("1.0000000000000000000000000000000000001"));
  // With nothing selected, Ctrl+C copies the whole grid: the header first, tabs between the
  // columns and a line end after every row.
  f.StringGrid1->clearSelection();
  QTest::keyClick(f.StringGrid1, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(forms->prompts.clipboardText, QString("X\tY\n1700000060.123457\t23.270806\n+2.50\t"
                                                 "1.0000000000000000000000000000000000001\n"));
}

void MainWindowTest::copyPutsWhiteChartOnClipboard() {
  TForm1& f = forms->form1;
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  f.Button4->click();
  QCOMPARE(forms->prompts.copies, 1);
  // The picture is measured in device pixels, so the size of the chart is multiplied by the
  // screen's scale: at a ratio of 2, a chart 401 wide gives 802.
  QCOMPARE(forms->prompts.clipboard.size(), f.Chart1->size() * f.Chart1->devicePixelRatio());
  QCOMPARE(CornerColour(forms->prompts.clipboard), QColor(Qt::white));
  QCOMPARE(forms->prompts.Messages(), QStringList{"Graficul a fost copiat in Clipboard."});
  // Only the copy is white; the chart on the screen keeps the button colour after it. The next
  // check makes sure that the two colours differ, since otherwise this one would prove nothing.
  QCOMPARE(CornerColour(f.Chart1->Grab()), ButtonFaceColor());
  QVERIFY(ButtonFaceColor() != QColor(Qt::white));
}

void MainWindowTest::zoomInAndOut() {
  TForm1& f = forms->form1;
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  f.Button6->click();  // no zoom yet: nothing to undo
  QVERIFY(!f.Chart1->IsZooming());
  f.Button5->click();
  QVERIFY(f.Chart1->IsZooming());
  // IsZooming tells whether zooming is switched on, IsZoomed whether a part is being shown. The
  // button only does the first; this call picks a square of 10 pixels with its corner at the
  // middle of the plot. Zoom out then ends both.
  f.Chart1->ZoomInto(QRectF(f.Chart1->chart()->plotArea().center(), QSizeF(10, 10)));
  QVERIFY(f.Chart1->IsZoomed());
  f.Button6->click();
  QVERIFY(!f.Chart1->IsZoomed());
  QVERIFY(!f.Chart1->IsZooming());
}

// A file loaded while the data chart is zoomed shows all its points;
// zooming stays switched on.
void MainWindowTest::newFileUndoesTheZoom() {
  TForm1& f = forms->form1;
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  f.Button5->click();
  f.Chart1->ZoomInto(QRectF(f.Chart1->chart()->plotArea().center(), QSizeF(10, 10)));
  QVERIFY(f.Chart1->IsZoomed());
  // X runs from 100 to 190 and Y from -5 to 4, far from the 1 to 3 and 10 to 30 of three.txt, so
  // axes left over from the old file cannot meet the limits below.
  forms->Write("ten.txt",
               "100 -5\n110 -4\n120 -3\n130 -2\n140 -1\n150 0\n160 1\n170 2\n"
               "180 3\n190 4\n");
  forms->Load("ten.txt");
  QVERIFY(!f.Chart1->IsZoomed());
  QVERIFY(f.Chart1->IsZooming());
  const AxisRange x = f.Chart1->AxisX().Range();
  const AxisRange y = f.Chart1->AxisY().Range();
  // The upper limits matter as well: an axis that covered the points but stretched far past them,
  // say to 300, would fail.
  QVERIFY(x.low < 100 && x.high > 190 && x.high < 300);
  QVERIFY(y.low < -5 && y.high > 4 && y.high < 10);
}

void MainWindowTest::exitClosesTheWindow() {
  forms->form1.Button1->click();
  QVERIFY(!forms->form1.isVisible());
}

// The macro makes the application object that widgets need and runs the slots. The moc include
// after it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
