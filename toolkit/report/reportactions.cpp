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

constexpr const char* kPdfHint = "Raportul ultimei rulari salvat ca document PDF";
constexpr const char* kPrintHint = "Tiparirea raportului ultimei rulari (Ctrl+P)";
constexpr const char* kSaved = "Raportul a fost salvat in fisierul %1.";
constexpr const char* kNotSaved = "Raportul nu a putut fi salvat in fisierul %1: %2.";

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

PrintableReport PrintableReportOf(const ReportDocument& document) {
  const ReportContent content = [document](const QPaintDevice& device, const ReportFonts& fonts,
                                           double width) {
    return DocumentBands(document, fonts, width, device);
  };
  const QString file = QString::fromStdString(document.DataFile);
  return {HeaderOf(document), content, QStringLiteral("Raport ") + file,
          QFileInfo(file).completeBaseName() + QStringLiteral(".pdf")};
}

ReportActions::ReportActions(QWidget& window, Prompts& prompts, Button& pdfButton,
                             Button& printButton)
    : QObject(&window), prompts_(prompts), pdfButton_(pdfButton), printButton_(printButton) {
  pdfButton_.setToolTip(QString::fromLatin1(kPdfHint));
  printButton_.setToolTip(QString::fromLatin1(kPrintHint));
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
    prompts_.ShowError(QString::fromLatin1(kNotSaved).arg(shown, reason));
    return;
  }
  RecentFiles::KeepReportFolder(QFileInfo(path).absolutePath());
  prompts_.ShowMessage(QString::fromLatin1(kSaved).arg(shown));
}

void ReportActions::Print() {
  if (!report_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(ReportPageLayout());
  printer.setDocName(report_->Title);
  if (!prompts_.AskPrint(printer)) return;
  PrintReport(printer, report_->Content, report_->Header);
}
