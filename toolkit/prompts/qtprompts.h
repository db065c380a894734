// SPDX-License-Identifier: GPL-3.0-or-later
// The real modal parts: QMessageBox, QFileDialog and the system clipboard.
#pragma once

#include <QProgressDialog>
#include <memory>
#include <optional>

#include "toolkit/prompts/filedetails.h"
#include "toolkit/prompts/prompts.h"
#include "toolkit/prompts/waitcursor.h"

// The texts of the dialogs, of their buttons and of the file details.
struct PromptTexts {
  const char* importTitle;     // the import's file dialog
  const char* importFilter;    // its first filter, the spreadsheet exports
  const char* allFilesFilter;  // and its second
  const char* reportTitle;     // the report's save dialog
  const char* reportFilter;    // its one filter, the PDF documents
  const char* printTitle;      // the print dialog
  const char* previewTitle;    // the import's preview
  const char* importButton;    // the preview's buttons, with their Alt letters
  const char* cancelButton;    // also the folder wait's
  const char* yesButton;       // the question's buttons
  const char* noButton;
  const char* folderWait;  // %1: the folder, %2: the seconds waited
  FileDetailsTexts details;
};

class QtPrompts : public Prompts {
 public:
  // title: the application title, the caption of every box.
  QtPrompts(const QString& title, const PromptTexts& texts) : title_(title), texts_(texts) {}
  ~QtPrompts() override { EndFolderWait(); }

  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  std::optional<QString> AskOpenFileName() override;
  std::optional<QString> AskImportFileName() override;
  std::optional<QString> AskImportColumns(const QString& question,
                                          const QString& proposed) override;
  std::optional<QString> AskSaveFileName(const QStringList& filters) override;
  std::optional<QString> AskReportFileName(const QString& folder, const QString& proposed) override;
  bool AskPrint(QPrinter& printer) override;
  bool ConfirmImport(const QString& preview) override;
  bool AskYesNo(const QString& question) override;
  bool WaitForFolder(const QString& folder, double waited) override;
  void EndFolderWait() override;
  void CopyImageToClipboard(const QImage& image) override;
  void CopyTextToClipboard(const QString& text) override;

 private:
  QString title_;
  PromptTexts texts_;
  // While a run waits for its folder.
  std::optional<WaitCursor> folderWaitCursor_;
  std::unique_ptr<QProgressDialog> folderWait_;
};
