// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/prompts/qtprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "toolkit/prompts/filedetails.h"

namespace {

// The room a title bar takes besides its caption: the window icon, the
// buttons and the margins.
constexpr int kTitleBarExtras = 160;

// A box at least as wide as its caption needs in the title bar, which the
// window manager would otherwise cut short; the caption is measured in a
// bold font, as title bars mostly draw it.
void MakeWideEnoughForTitle(QMessageBox& box) {
  QFont bold = box.font();
  bold.setBold(true);
  const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
  MakeWideEnoughForTitle(box);
  const ArrowOverBox arrow;
  box.exec();
}

// The extension of a filter such as "Picture (*.png)": "png".
QString SuffixOf(const QString& filter) {
  static const QRegularExpression pattern(R"(\(\*\.([^ )]+))");
  return pattern.match(filter).captured(1);
}

// Qt's file dialog opens small enough to cut its sizes and dates short and
// the names of the places on its left; this one has room for them.
constexpr QSize kFileDialogSize(820, 480);
constexpr int kPlacesWidth = 170;
// Room for the first rows of a wide table and the list of skipped lines.
constexpr QSize kImportPreviewSize(560, 320);

void MakeRoomForDetails(QFileDialog& dialog, const FileDetailsTexts& texts) {
  // The details in the program's language, as the rest of the dialog.
  ShowFileDetails(dialog, texts);
  const QSize screen = dialog.screen()->availableGeometry().size();
  dialog.resize(kFileDialogSize.boundedTo(screen * 9 / 10));
  if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  if (auto* splitter = dialog.findChild<QSplitter*>("splitter"))
    splitter->setSizes({kPlacesWidth, dialog.width() - kPlacesWidth});
}

}  // namespace

void QtPrompts::ShowMessage(const QString& text) {
  ShowBox(QMessageBox::NoIcon, title_, text);
}

void QtPrompts::ShowError(const QString& text) {
  ShowBox(QMessageBox::Critical, title_, text);
}

std::optional<QString> QtPrompts::AskOpenFileName() {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile: a typed name of a file that does not exist is accepted too,
  // which the desktop's own dialogs refuse in open mode; hence Qt's dialog.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  MakeRoomForDetails(dialog, texts_.details);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> QtPrompts::AskImportFileName() {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(texts_.importTitle));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  MakeRoomForDetails(dialog, texts_.details);
  dialog.setNameFilters(
      {QString::fromUtf8(texts_.importFilter), QString::fromUtf8(texts_.allFilesFilter)});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> QtPrompts::AskImportColumns(const QString& question,
                                                   const QString& proposed) {
  bool accepted = false;
  QString text = QInputDialog::getText(QApplication::activeWindow(), title_, question,
                                       QLineEdit::Normal, proposed, &accepted);
  if (!accepted) return std::nullopt;
  return text;
}

std::optional<QString> QtPrompts::AskSaveFileName(const QStringList& filters) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Beside the data file: the data file's folder is the current one.
  dialog.setDirectory(QDir::currentPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  MakeRoomForDetails(dialog, texts_.details);
  dialog.setNameFilters(filters);
  // A name typed without an extension gets the one of the chosen filter.
  if (!filters.isEmpty()) dialog.setDefaultSuffix(SuffixOf(filters.first()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> QtPrompts::AskReportFileName(const QString& folder,
                                                    const QString& proposed) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(texts_.reportTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  MakeRoomForDetails(dialog, texts_.details);
  dialog.setNameFilters({QString::fromUtf8(texts_.reportFilter)});
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setDirectory(folder);
  dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

bool QtPrompts::AskPrint(QPrinter& printer) {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromUtf8(texts_.printTitle));
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::ConfirmImport(const QString& preview) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromUtf8(texts_.previewTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QPlainTextEdit(preview, &dialog);
  text->setReadOnly(true);
  // A long row or header wraps at the dialog's width rather than being cut.
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Fixed-width, so that the columns of the rows line up.
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setMinimumSize(kImportPreviewSize);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QString::fromUtf8(texts_.importButton), QDialogButtonBox::AcceptRole)
      ->setDefault(true);
  buttons->addButton(QString::fromUtf8(texts_.cancelButton), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::AskYesNo(const QString& question) {
  QMessageBox box(QMessageBox::Question, title_, question, QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* yes = box.addButton(QString::fromUtf8(texts_.yesButton), QMessageBox::YesRole);
  box.setDefaultButton(box.addButton(QString::fromUtf8(texts_.noButton), QMessageBox::NoRole));
  MakeWideEnoughForTitle(box);
  box.exec();
  return box.clickedButton() == yes;
}

bool QtPrompts::WaitForFolder(const QString& folder, double waited) {
  if (!folderWait_) {
    folderWaitCursor_.emplace(Qt::BusyCursor);
    // Modal: while it is shown, the windows take no input but its own, so
    // no second run can start from within the wait.
    folderWait_ = std::make_unique<QProgressDialog>(QApplication::activeWindow());
    folderWait_->setWindowTitle(title_);
    folderWait_->setWindowModality(Qt::ApplicationModal);
    folderWait_->setCancelButtonText(QString::fromUtf8(texts_.cancelButton));
    folderWait_->setRange(0, 0);  // no end known: a busy bar
    folderWait_->setMinimumDuration(0);
    folderWait_->setAutoReset(false);
    folderWait_->setAutoClose(false);
    folderWait_->show();
  }
  folderWait_->setLabelText(
      QString::fromUtf8(texts_.folderWait).arg(folder).arg(static_cast<int>(waited)));
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return !folderWait_->wasCanceled();
}

void QtPrompts::EndFolderWait() {
  if (!folderWait_) return;
  folderWait_.reset();
  folderWaitCursor_.reset();
}

void QtPrompts::CopyImageToClipboard(const QImage& image) {
  QApplication::clipboard()->setImage(image);
}

void QtPrompts::CopyTextToClipboard(const QString& text) {
  QApplication::clipboard()->setText(text);
}
