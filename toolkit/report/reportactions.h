// SPDX-License-Identifier: GPL-3.0-or-later
// "Raport PDF..." and "Tiparire..." (Ctrl+P) of a window: the report of the
// last run saved as a PDF file or printed, both enabled only while a run's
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

// The report of a run: its document on the page, named after the data
// file, and the save dialog offering the data file's name with ".pdf".
PrintableReport PrintableReportOf(const ReportDocument& document);

class ReportActions : public QObject {
  Q_OBJECT
 public:
  // The buttons belong to window, whose Ctrl+P prints.
  ReportActions(QWidget& window, Prompts& prompts, Button& pdfButton, Button& printButton);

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
  std::optional<PrintableReport> report_;
};
