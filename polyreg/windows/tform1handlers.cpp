// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window, except the regression run.
#include "polyreg/core/degreerule.h"
#include "polyreg/core/loadpointfile.h"
#include "polyreg/core/messages.h"
#include "polyreg/windows/chartactions.h"
#include "polyreg/windows/tform1.h"
#include "polyreg/windows/windowmessages.h"
#include "shared/datafile/columnnames.h"
#include "toolkit/controls/gridtext.h"
#include "toolkit/controls/look.h"
#include "toolkit/files/filename.h"
#include "toolkit/prompts/onfailure.h"

// The data page is shown, also when the window first appears.
void TForm1::TabSheet1Show() {
  Button2->setFocus();
}

void TForm1::TabSheet2Show() {
  if (PageControl1->IsPageEnabled(TabSheet2)) Edit2->setFocus();
}

// "EXIT": closes as the title bar does; the window's close question asks
// first while a run's results are shown.
void TForm1::Button1Click() {
  close();
}

DataFileLoad TForm1::OpenDataFile(const QString& path) {
  // The core takes the name as the file system has it.
  state_.DataFileName = FileNameBytes(path);
  // Showing the name runs Edit1Change, which unlocks the regression page.
  Edit1->setText(ShownFileName(state_.DataFileName));
  // A file that fails to load, at any step, leaves the window as a refused
  // one does: Edit1 cleared, both pages cleared, nothing to run; the
  // points of the previous file stay whole in the state, unused.
  const OnFailure clearWindow([this] { Edit1->clear(); });
  // The character check, then the points, which the state takes only once
  // the whole file is read, so that a failed load mixes nothing into it.
  DataFileLoad load = LoadPointFile(state_.DataFileName, state_);
  // A refused file: clearing Edit1 clears both pages through Edit1Change.
  if (load.Refusal) {
    prompts_.ShowMessage(QString::fromStdString(*load.Refusal));
    Edit1->clear();
    return load;
  }
  // The data chart emptied before the new points, and its axes scaled
  // once, for them.
  const ChartView::ScaleOnce once(*Chart1);
  Series4->Clear();
  // The data grid: a header row, then one row per point.
  StringGrid1->SetColumnCount(2);
  StringGrid1->SetRowCount(state_.PointCount + 1);
  // The columns by their names from an import's header, else "X" and "Y".
  const std::vector<std::string> names = ReadColumnNames(state_.DataFileName, 2);
  StringGrid1->SetCell(0, 0,
                       names.empty() ? QStringLiteral("X") : QString::fromStdString(names[0]));
  StringGrid1->SetCell(1, 0,
                       names.empty() ? QStringLiteral("Y") : QString::fromStdString(names[1]));
  for (int i = 1; i <= state_.PointCount; ++i) {
    SetNumberCell(*StringGrid1, 0, i, state_.XData[i], state_.XText[i]);
    SetNumberCell(*StringGrid1, 1, i, state_.YData[i], state_.YText[i]);
  }
  // Every value whole, and no selection left from the previous file.
  StringGrid1->FitColumnsToContent();
  StringGrid1->clearSelection();
  // The points into the data chart at once; new points undo any zoom,
  // and zooming stays on or off as it was.
  FillSeries(*Series4, state_.XData, state_.YData, state_.PointCount);
  // The degree, the report and its statistics emptied.
  Edit2->clear();
  RichEdit2->Clear();
  ClearStatistics();
  // The results grid emptied, as many rows as the new file has points.
  ClearCells(*StringGrid2);
  StringGrid2->SetRowCount(state_.PointCount + 1);
  // The results chart emptied; its window stays open or closed.
  form2_.ClearResults();
  // The warnings that the report of a run on the file repeats.
  loadWarnings_ = load.Warnings;
  return load;
}

DataFileWindow::Restore TForm1::KeepForReload() {
  return [this, degree = Edit2->text()] { Edit2->setText(degree); };
}

// Edit1 is read-only: only OpenDataFile changes it.
void TForm1::Edit1Change() {
  if (!Edit1->text().isEmpty()) {
    Button3->setEnabled(true);
    PageControl1->SetPageEnabled(TabSheet2, true);
    return;
  }
  ClearCells(*StringGrid1);
  Series4->Clear();
  Edit2->clear();
  Button3->setEnabled(false);
  RichEdit2->Clear();
  ClearStatistics();
  ClearCells(*StringGrid2);
  form2_.ClearResults();
  PageControl1->SetPageEnabled(TabSheet2, false);
}

// Runs on every keystroke and when the program clears the box; clearing
// runs it again with the empty text, which does nothing.
void TForm1::Edit2Change() {
  // A blank text waits for more; a refused one is emptied again.
  const QString text = Edit2->text();
  const char* problem = DegreeTextProblem(text.toStdString());
  if (problem == nullptr) {
    if (!text.isEmpty()) Edit2->setToolTip(QString::fromUtf8(kDegreeHint));
    return;
  }
  prompts_.ShowMessage(QString::fromUtf8(problem));
  Edit2->clear();
  // Once the message has gone, the empty box still says what it refused
  // and why, in its tooltip, until a degree is typed.
  Edit2->setToolTip(QString::fromUtf8(kDegreeHint) + QLatin1Char('\n') +
                    QString::fromUtf8(kDegreeRefusedText).arg(text, QString::fromUtf8(problem)));
}

// Enter runs the regression; the key goes on to the box in every case.
void TForm1::Edit2KeyPress(QChar key) {
  if (key == QChar(13)) Button3Click();
}

// "Copy"
void TForm1::Button4Click() {
  CopyChart(prompts_, *Chart1, kChartSaveTexts);
}

// "Zoom in": stays pressed while dragging zooms, a second click included.
void TForm1::Button5Click() {
  Chart1->SetZooming(true);
  Button5->setChecked(true);
}

// "Zoom out"
void TForm1::Button6Click() {
  Chart1->ZoomOut();
  Button5->setChecked(false);
}

// "Salvare grafic..."
void TForm1::Button7Click() {
  SaveChartAs(prompts_, *Chart1, kChartSaveTexts);
}

// Ctrl+C in the data grid.
void TForm1::StringGrid1Copy() {
  prompts_.CopyTextToClipboard(StringGrid1->SelectionText());
}

// Ctrl+C in the results grid.
void TForm1::StringGrid2Copy() {
  prompts_.CopyTextToClipboard(StringGrid2->SelectionText());
}
