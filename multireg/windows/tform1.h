// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of multireg. The user goes through it in a fixed order:
// table file, output index, number of inputs, input indices, validation,
// computation. Each step unlocks the next; emptying a step's box locks
// everything after it again (the four reset levels).
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/multistate.h"
#include "multireg/windows/inputeditorrow.h"
#include "multireg/windows/windowmessages.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/editbox.h"
#include "toolkit/controls/notebox.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/controls/reportbox.h"
#include "toolkit/controls/statspanel.h"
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
  TForm1(Prompts& prompts, MultiState& state, QWidget* parent = nullptr);

  // The ways a table file comes in: the dialog, a drop, the recent files,
  // the reload, the import and the command line.
  DataFileOpener* Opener = nullptr;

  const InputEditorRow& Row(int k) const { return rows_[k - 1]; }

  // The controls, by the names of the form's table, in the order of the
  // screen; the editor rows are reached through Row.
  Button* Button1 = nullptr;         // "Exit"
  Button* PdfButton = nullptr;       // "Raport PDF...", the report of the last computation
  Button* PrintButton = nullptr;     // "Tiparire...", the same on paper (Ctrl+P)
  ReportActions* Reports = nullptr;  // behind both
  QGroupBox* GroupBox5 = nullptr;    // "SETARI CURENTE:"
  QWidget* Panel1 = nullptr;
  QLabel* Label5 = nullptr;
  EditBox* Edit26 = nullptr;  // the confirmed output index
  QWidget* Panel2 = nullptr;
  QLabel* Label6 = nullptr;
  EditBox* Edit27 = nullptr;  // the confirmed number of inputs
  QWidget* Panel3 = nullptr;  // the mirror boxes of the accepted inputs
  PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Date primare"
  QLabel* Label2 = nullptr;
  EditBox* Edit1 = nullptr;                   // the path of the chosen file
  Button* Button2 = nullptr;                  // "Selectie fisier de date"
  RecentFilesButton* RecentButton = nullptr;  // the recent files and the reload
  Button* ImportButton = nullptr;             // "Import...", a spreadsheet export
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label4 = nullptr;
  EditBox* Edit2 = nullptr;  // the number of determinations
  QLabel* Label3 = nullptr;
  EditBox* Edit3 = nullptr;  // the number of parameters
  QGroupBox* GroupBox2 = nullptr;
  EditBox* Edit4 = nullptr;   // the output index
  Button* Button4 = nullptr;  // "Indexul iesirii"
  QGroupBox* GroupBox3 = nullptr;
  EditBox* Edit5 = nullptr;        // the number of inputs
  Button* Button5 = nullptr;       // "Numar de intrari"
  QGroupBox* GroupBox4 = nullptr;  // "Intrari": the input index editors
  Button* Button6 = nullptr;       // "Validare intrari"
  QWidget* TabSheet2 = nullptr;    // "Analiza de regresie"
  Button* Button3 = nullptr;       // "Buton de calcul"
  EditBox* Edit48 = nullptr;
  ReportBox* RichEdit1 = nullptr;       // the report file
  ReportBox* RichEdit2 = nullptr;       // the result table file
  NoteBox* StatsLine = nullptr;         // the goodness of the fit, under both reports
  QWidget* TabSheet3 = nullptr;         // "Statistica"
  StatsPanel* StatsPage = nullptr;      // the statistics of the last computation
  PredictionPage* TabSheet4 = nullptr;  // "Predictie"
  QWidget* TabSheet5 = nullptr;         // "Diagnostice"
  DiagnosticsPage* DiagPage = nullptr;  // the diagnostics of the last computation

 private:
  // Building (tform1build.cpp).
  void CreateSettingsGroup(QWidget* surface);
  void CreateDataPage();
  void CreateComputationPage();
  void CreateStatisticsPage();
  void ApplyLook();
  void ConnectHandlers();
  void SetUpKeyboard();
  void WidenForContent(ScrollingSurface& surface);
  void LetContentGrow(ScrollingSurface& surface);

  // Data page (tform1data.cpp, tform1counts.cpp).
  void Button1Click();
  // A table file however it came: its table into the state, the counts
  // shown and the selection made on the previous table reset.
  DataFileLoad OpenDataFile(const QString& path) override;
  // A reload keeps the selection as far as the new table still has it.
  Restore KeepForReload() override;
  void Edit1Change();
  void Edit4Change();
  void Button4Click();
  void Edit4KeyPress(QChar key);
  void Edit5Change();
  void Button5Click();
  void Edit5KeyPress(QChar key);
  void TabSheet1Show();
  void PageShown(QWidget* page);
  void ConfirmInputCount();
  void ConfirmOutputIndex();

  // What a reload keeps of the selection made on the old table.
  struct KeptSelection {
    QString output;  // Edit4
    bool outputConfirmed = false;
    QString inputCount;  // Edit5
    bool inputCountConfirmed = false;
    bool validated = false;
    std::array<QString, kMaxInputs> inputs;  // the editors' texts
    bool inputsOffered = false;
  };
  KeptSelection SelectionToKeep() const;
  void RestoreSelection(const KeptSelection& kept);

  // The reset levels, each doing all of the levels after it.
  void FileReset();
  void OutputReset();
  void InputsReset();
  void SelectionReset();
  // The computation page is unlocked only by a validation that passed;
  // any change of the output, the count or an input editor after it locks
  // the page again, with its cause for a run asked for anyway.
  void LockComputation(const QString& cause);
  // A change of the output, the count or an input editor by the user.
  void SelectionChanged(const QString& cause);
  void UnlockComputation();

  // Input index editors (tform1inputs.cpp).
  void EditorChange(int k);
  // Editor k changed by the user or the program, not through its mirror.
  void EditorEdited(int k);
  void EditorKeyPress(int k, QChar key);
  bool StopAtBlankEditor();
  // A new table's editors: input k the k-th parameter that is not the
  // output. They follow the output until the user changes one.
  void OfferInputs(int32_t outputIndex);

  // Validation and computation (tform1validation.cpp, tform1run.cpp).
  void Button6Click();
  // The output or the count box holds a value not confirmed since it was
  // typed; the message that says so, none when both are confirmed.
  std::optional<QString> UnconfirmedStep() const;
  // Why the validated selection cannot be estimated, its working matrix
  // built; none when it can.
  std::optional<std::string> RefusalOfSelection();
  void Button3Click();
  void TabSheet2Show();
  // The selection that a computation works on: output, count and inputs.
  std::vector<int32_t> CurrentSelection() const;
  // The reports and statistics on screen belong to the selection that made
  // them: a confirmation or validation of another one clears them.
  void ClearResultsOfOtherSelection();
  void ClearResults();

  // The statistics of the fit, under the reports and on their page
  // (tform1statistics.cpp).
  // The statistics of the fit of the selection, and the selection of the
  // results on screen; reportMissing says that the fit's report failed.
  void ShowStatistics(const MultiFitStatistics& fit, bool reportMissing);
  void ClearStatistics();
  void StatsTableCopy(TextGrid* table);

  // The prediction page (tform1prediction.cpp): the last computation's fit
  // for rows of input values.
  void CreatePredictionPage();
  void SetPredictionFit(const MultiFitStatistics& fit);
  void ClearPrediction();

  // The report of the last computation, saved as PDF or printed
  // (tform1report.cpp).
  void CreateReportButtons(QWidget* surface);
  void SetReport(const MultiFitStatistics& fit, bool reportMissing);

  // The diagnostics page (built in tform1build.cpp, filled in
  // tform1run.cpp): charts and table of how each determination bears on
  // the fit.
  void CreateDiagnosticsPage();
  void ShowDiagnostics(const MultiFitStatistics& fit);

  QString ParamCountMessage(const char* beginning) const;
  static void FocusBox(EditBox* box);

  Prompts& prompts_;
  MultiState& state_;

  std::array<InputEditorRow, kMaxInputs> rows_;
  PredictionController* prediction_ = nullptr;
  DiagnosticsController* diagnostics_ = nullptr;
  // The selection of the results on screen, empty when none are shown.
  std::vector<int32_t> resultsSelection_;
  // The editors hold the values offered for the table, none changed since.
  bool editorsOffered_ = true;
  // Why the computation is locked; empty while the validated selection is
  // the one on screen.
  QString lockCause_ = QString::fromUtf8(kNotValidatedCause);
  // The warnings of the table file's load, which its report repeats.
  std::vector<std::string> loadWarnings_;
};
