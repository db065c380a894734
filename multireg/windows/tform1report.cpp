// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the last computation as a page to print or save as PDF:
// the program's report, the exact statistics and the chart of observed
// against fitted values, as the window shows them.
#include <ctime>

#include "multireg/core/multireport.h"
#include "multireg/windows/tform1.h"
#include "toolkit/controls/localedecimal.h"
#include "toolkit/controls/look.h"
#include "toolkit/controls/windowfit.h"

void TForm1::CreateReportButtons(QWidget* surface) {
  PdfButton =
      Place(new Button(QString::fromUtf8(kPdfCaption), surface), "PdfButton", 728, 8, 104, 28);
  PrintButton =
      Place(new Button(QString::fromUtf8(kPrintCaption), surface), "PrintButton", 836, 8, 104, 28);
  // As Exit beside them, reached by their Alt letters and Ctrl+P, not by Tab.
  for (Button* button : {PdfButton, PrintButton}) button->setFocusPolicy(Qt::ClickFocus);
  Reports = new ReportActions(*this, prompts_, *PdfButton, *PrintButton, kReportTexts);
}

// A report whose own arithmetic failed has no coefficients to print: the
// window says so beside the exact statistics, and there is no report.
void TForm1::SetReport(const MultiFitStatistics& fit, bool reportMissing) {
  if (reportMissing) {
    Reports->SetReport(std::nullopt);
    return;
  }
  const ReportOrigin origin{state_.DataFileName, std::time(nullptr), loadWarnings_};
  Reports->SetReport(
      PrintableReportOf(MultiReport(state_, fit, origin, LocaleDecimalSeparator()), kReportTexts));
}
