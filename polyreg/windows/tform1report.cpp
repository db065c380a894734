// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the last run as a page to print or save as PDF: the
// program's report, the exact statistics and the charts, as the window
// shows them.
#include <ctime>

#include "polyreg/core/polyreport.h"
#include "polyreg/windows/tform1.h"
#include "toolkit/controls/localedecimal.h"
#include "toolkit/controls/look.h"
#include "toolkit/controls/windowfit.h"
#include "windowtexts/windowtexts.h"

void TForm1::CreateReportButtons(QWidget* surface) {
  PdfButton =
      Place(new Button(QString::fromUtf8(kPdfCaption), surface), "PdfButton", 520, 8, 101, 25);
  PrintButton =
      Place(new Button(QString::fromUtf8(kPrintCaption), surface), "PrintButton", 628, 8, 101, 25);
  for (Button* button : {PdfButton, PrintButton}) button->setFont(PixelFont(font(), 13, true));
  Reports = new ReportActions(*this, prompts_, *PdfButton, *PrintButton, kReportTexts);
}

void TForm1::SetReport(const DegreeComparison& comparison) {
  const ReportOrigin origin{state_.DataFileName, std::time(nullptr), loadWarnings_};
  Reports->SetReport(PrintableReportOf(
      PolyReport(state_, comparison, origin, LocaleDecimalSeparator()), kReportTexts));
}
