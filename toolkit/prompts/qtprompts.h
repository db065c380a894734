// SPDX-License-Identifier: GPL-3.0-or-later
// The real modal parts: QMessageBox, QFileDialog and the system clipboard.
#pragma once

#include <QProgressDialog>
#include <memory>
#include <optional>

#include "toolkit/prompts/prompts.h"
#include "toolkit/prompts/waitcursor.h"

class QtPrompts : public Prompts {
 public:
  // title: the application title, the caption of every box.
  explicit QtPrompts(const QString& title) : title_(title) {}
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
  // While a run waits for its folder.
  std::optional<WaitCursor> folderWaitCursor_;
  std::unique_ptr<QProgressDialog> folderWait_;
};
