// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of polyreg: the data page (file choice, the points as a
// table and a chart), the regression page (degree, report, results grid)
// and the credits page. Shares the program's state with the core routines
// and shows the results window of each regression run.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/polystate.h"
#include "polyreg/core/shownfit.h"
#include "polyreg/windows/tform2.h"
#include "toolkit/chart/chartview.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/editbox.h"
#include "toolkit/controls/notebox.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/controls/reportbox.h"
#include "toolkit/controls/statspanel.h"
#include "toolkit/controls/textgrid.h"
#include "toolkit/pages/diagnosticscontroller.h"
#include "toolkit/pages/predictioncontroller.h"
#include "toolkit/prompts/prompts.h"
#include "toolkit/report/reportactions.h"
#include "toolkit/window/datafileopener.h"
#include "toolkit/window/recentfilesbutton.h"

class ScrollingSurface;

class TForm1 : public QWidget, private DataFileWindow {
  Q_OBJECT
 public:
  TForm1(Prompts& prompts, PolyState& state, TForm2& form2, QWidget* parent = nullptr);

  // The ways a data file comes in: the dialog, a drop, the recent files,
  // the reload, the import and the command line.
  DataFileOpener* Opener = nullptr;

  // The controls, by the names of the form's table, page by page.
  PageControl* PageControl1 = nullptr;
  Button* Button1 = nullptr;         // "EXIT"
  Button* PdfButton = nullptr;       // "Raport PDF...", the report of the last run
  Button* PrintButton = nullptr;     // "Tiparire...", the same on paper (Ctrl+P)
  ReportActions* Reports = nullptr;  // behind both

  QWidget* TabSheet1 = nullptr;  // "Date  primare"
  QLabel* Label2 = nullptr;
  EditBox* Edit1 = nullptr;                   // the path of the chosen file
  Button* Button2 = nullptr;                  // "Selectie fisier date"
  RecentFilesButton* RecentButton = nullptr;  // the recent files and the reload
  Button* ImportButton = nullptr;             // "Import...", a spreadsheet export
  QGroupBox* GroupBox2 = nullptr;
  TextGrid* StringGrid1 = nullptr;  // the data grid
  QGroupBox* GroupBox1 = nullptr;
  Button* Button4 = nullptr;  // "Copy"
  Button* Button5 = nullptr;  // "Zoom in"
  Button* Button6 = nullptr;  // "Zoom out"
  Button* Button7 = nullptr;  // "Salvare grafic..."
  ChartView* Chart1 = nullptr;
  ChartSeries* Series4 = nullptr;

  QWidget* TabSheet2 = nullptr;  // "Analiza de regresie"
  QLabel* Label4 = nullptr;
  EditBox* Edit2 = nullptr;   // the degree box
  Button* Button3 = nullptr;  // "OK"
  QLabel* Label11 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  ReportBox* RichEdit2 = nullptr;
  TextGrid* StringGrid2 = nullptr;  // the results grid
  NoteBox* FitLine = nullptr;       // which fit the window shows, and the degree note
  NoteBox* StatsLine = nullptr;     // the goodness of the fit shown

  QWidget* TabSheet3 = nullptr;  // "Autori program"
  QLabel* Label7 = nullptr;
  QLabel* Label1 = nullptr;

  QWidget* TabSheet4 = nullptr;     // "Statistica"
  StatsPanel* StatsPage = nullptr;  // the statistics of the last regression run

  PredictionPage* TabSheet5 = nullptr;  // "Predictie"

  QWidget* TabSheet6 = nullptr;         // "Diagnostice"
  DiagnosticsPage* DiagPage = nullptr;  // the diagnostics of the last regression run

 private:
  // Building (tform1build.cpp).
  void CreateDataPage();
  void CreateRegressionPage();
  void CreateStatisticsPage();
  void CreateCreditsPage();
  void ConnectHandlers();
  void SetUpKeyboard();
  void WidenForContent(ScrollingSurface& surface);
  void LetContentGrow(ScrollingSurface& surface);
  void PageShown(QWidget* page);

  // Handlers of the main window (tform1handlers.cpp).
  void TabSheet1Show();
  void TabSheet2Show();
  void Button1Click();
  void Edit1Change();
  void Edit2Change();
  void Edit2KeyPress(QChar key);
  void Button4Click();
  void Button5Click();
  void Button6Click();
  // Taking data and charts elsewhere.
  void Button7Click();
  void StringGrid1Copy();
  void StringGrid2Copy();
  // A data file however it came: its points into the state, the grid and
  // the chart, the results of the previous file cleared.
  DataFileLoad OpenDataFile(const QString& path) override;
  // A reload keeps the degree entered.
  Restore KeepForReload() override;

  // The regression run (tform1run.cpp).
  void Button3Click();
  void ShowResultCharts(const ShownFit& shown);

  // The statistics of the fit shown, under the report and on their page
  // (tform1statistics.cpp).
  void ShowStatistics(const DegreeComparison& comparison, const ShownFit& shown);
  void ClearStatistics();
  void StatsTableCopy(TextGrid* table);

  // The prediction page (tform1prediction.cpp): the last run's fit read
  // forwards and backwards.
  void CreatePredictionPage();
  void SetPredictionFit(const PolyFitStatistics& fit);
  void ClearPrediction();

  // The report of the last run, saved as PDF or printed (tform1report.cpp).
  void CreateReportButtons(QWidget* surface);
  void SetReport(const DegreeComparison& comparison);

  // The diagnostics page (built in tform1build.cpp, filled in
  // tform1run.cpp): charts and table of how each point bears on the
  // reported fit.
  void CreateDiagnosticsPage();
  void ShowDiagnostics(const PolyFitStatistics& fit);

  Prompts& prompts_;
  PolyState& state_;
  TForm2& form2_;
  PredictionController* prediction_ = nullptr;
  DiagnosticsController* diagnostics_ = nullptr;
  // The warnings of the data file's load, which its report repeats.
  std::vector<std::string> loadWarnings_;
};
