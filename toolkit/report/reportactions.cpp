// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report/reportactions.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QShortcut>

#include "toolkit/files/recentfiles.h"
#include "toolkit/files/wholefile.h"
#include "toolkit/prompts/guard.h"
#include "toolkit/report/reportpage.h"

namespace {

QString WithPdfSuffix(const QString& path) {
  if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) return path;
  return path + (path.endsWith(QLatin1Char('.')) ? "pdf" : ".pdf");
}

// The folder of the last report saved while it is still there; the data
// file's, the current one, otherwise.
QString ReportFolder() {
  QString kept = RecentFiles::ReportFolder();
  if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
  return QDir::currentPath();
}

}  // namespace

PrintableReport PrintableReportOf(const ReportDocument& document, const ReportTexts& texts) {
  const ReportContent content = [document](const QPaintDevice& device, const ReportFonts& fonts,
                                           double width) {
    return DocumentBands(document, fonts, width, device);
  };
  const QString file = QString::fromStdString(document.DataFile);
  return {HeaderOf(document, texts.page), content, QString::fromUtf8(texts.titlePrefix) + file,
          QFileInfo(file).completeBaseName() + QStringLiteral(".pdf")};
}

ReportActions::ReportActions(QWidget& window, Prompts& prompts, Button& pdfButton,
                             Button& printButton, const ReportTexts& texts)
    : QObject(&window),
      prompts_(prompts),
      pdfButton_(pdfButton),
      printButton_(printButton),
      texts_(texts) {
  pdfButton_.setToolTip(QString::fromUtf8(texts.pdfHint));
  printButton_.setToolTip(QString::fromUtf8(texts.printHint));
  ConnectGuarded(&pdfButton_, &QPushButton::clicked, this, &ReportActions::SavePdf, prompts_);
  ConnectGuarded(&printButton_, &QPushButton::clicked, this, &ReportActions::Print, prompts_);
  ConnectGuarded(new QShortcut(QKeySequence::Print, &window), &QShortcut::activated, this,
                 &ReportActions::Print, prompts_);
  SetReport(std::nullopt);
}

void ReportActions::SetReport(std::optional<PrintableReport> report) {
  report_ = std::move(report);
  pdfButton_.setEnabled(report_.has_value());
  printButton_.setEnabled(report_.has_value());
}

void ReportActions::SavePdf() {
  if (!report_) return;
  const std::optional<QString> chosen =
      prompts_.AskReportFileName(ReportFolder(), report_->ProposedName);
  if (!chosen) return;
  const QString path = WithPdfSuffix(*chosen);
  const QString shown = QDir::toNativeSeparators(path);
  const QString reason =
      WriteFileWhole(path, ReportPdf(report_->Content, report_->Header, report_->Title));
  if (!reason.isEmpty()) {
    prompts_.ShowError(QString::fromUtf8(texts_.notSaved).arg(shown, reason));
    return;
  }
  RecentFiles::KeepReportFolder(QFileInfo(path).absolutePath());
  prompts_.ShowMessage(QString::fromUtf8(texts_.saved).arg(shown));
}

void ReportActions::Print() {
  if (!report_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(ReportPageLayout());
  printer.setDocName(report_->Title);
  if (!prompts_.AskPrint(printer)) return;
  PrintReport(printer, report_->Content, report_->Header);
}
