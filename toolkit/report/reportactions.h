// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF and print buttons (Ctrl+P) of a window: the report of the last
// run saved as a PDF file or printed, both enabled only while a run's
// report is there. The save dialog opens in the folder of the last report
// saved (the data file's at first), kept with the recent files; printing goes
// through the system's print dialog, on the locale's paper.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "shared/present/reportdocument.h"
#include "toolkit/controls/button.h"
#include "toolkit/prompts/prompts.h"
#include "toolkit/report/reportprint.h"

struct PrintableReport {
  ReportHeader Header;
  ReportContent Content;
  QString Title;         // the PDF document's title and the print job's name
  QString ProposedName;  // the file name the save dialog offers
};

// The texts of the buttons and of what they do.
struct ReportTexts {
  const char* pdfHint;  // the buttons' tips
  const char* printHint;
  const char* saved;        // %1: the file
  const char* notSaved;     // %1: the file, %2: the system's reason
  const char* titlePrefix;  // before the data file's name: the document's title
  ReportPageTexts page;
};

// The report of a run: its document on the page, named after the data
// file, and the save dialog offering the data file's name with ".pdf".
PrintableReport PrintableReportOf(const ReportDocument& document, const ReportTexts& texts);

class ReportActions : public QObject {
  Q_OBJECT
 public:
  // The buttons belong to window, whose Ctrl+P prints.
  ReportActions(QWidget& window, Prompts& prompts, Button& pdfButton, Button& printButton,
                const ReportTexts& texts);

  // The report of the last run; none disables both.
  void SetReport(std::optional<PrintableReport> report);
  // The report the buttons would print; none before a run.
  const PrintableReport* Report() const { return report_ ? &*report_ : nullptr; }

  void SavePdf();
  void Print();

 private:
  Prompts& prompts_;
  Button& pdfButton_;
  Button& printButton_;
  ReportTexts texts_;
  std::optional<PrintableReport> report_;
};
