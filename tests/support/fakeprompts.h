// SPDX-License-Identifier: GPL-3.0-or-later
// A recording stand-in for the modal parts of the windows: it keeps every
// message and error box in the order shown, answers the file-open and the
// save dialog each from its own queue (nothing once a queue is empty) and
// keeps the last image and the last text put on the clipboard. The import
// previews and the yes/no questions are kept and answered from queues. The
// report's save dialog and the print dialog have queues of their own; a
// print is answered by a file, into which the printer then writes a PDF.
#pragma once

#include <QImage>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <optional>

#include "toolkit/prompts/prompts.h"

class FakePrompts : public Prompts {
 public:
  struct Box {
    bool isError;
    QString text;
  };

  void ShowMessage(const QString& text) override { boxes.push_back({false, text}); }
  void ShowError(const QString& text) override { boxes.push_back({true, text}); }
  std::optional<QString> AskOpenFileName() override {
    ++asks;
    return Next(answers);
  }
  // From the same queue as the open dialog.
  std::optional<QString> AskImportFileName() override {
    ++importAsks;
    return Next(answers);
  }
  std::optional<QString> AskImportColumns(const QString& question,
                                          const QString& proposed) override {
    columnQuestions << question;
    proposedColumns << proposed;
    return Next(columnAnswers);
  }
  std::optional<QString> AskSaveFileName(const QStringList& filters) override {
    ++saveAsks;
    saveFilters = filters;
    return Next(saveAnswers);
  }
  std::optional<QString> AskReportFileName(const QString& folder,
                                           const QString& proposed) override {
    reportFolders << folder;
    proposedReportNames << proposed;
    return Next(reportAnswers);
  }
  bool AskPrint(QPrinter& printer) override {
    ++printAsks;
    printedPageSize = printer.pageLayout().pageSize();
    const std::optional<QString> file = Next(printAnswers);
    if (!file) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*file);
    return true;
  }
  bool ConfirmImport(const QString& preview) override {
    previews << preview;
    return NextAnswer(importAnswers);
  }
  bool AskYesNo(const QString& question) override {
    questions << question;
    return NextAnswer(yesNoAnswers);
  }
  bool WaitForFolder(const QString& folder, double waited) override {
    waitedFolders << folder;
    longestWait = std::max(longestWait, waited);
    return waited < giveUpAfter;
  }
  void EndFolderWait() override { ++waitsEnded; }
  void CopyImageToClipboard(const QImage& image) override {
    clipboard = image;
    ++copies;
  }
  void CopyTextToClipboard(const QString& text) override {
    clipboardText = text;
    ++textCopies;
  }

  void QueueFile(const QString& path) { answers.push_back(path); }
  // The user cancels the dialog.
  void QueueCancel() { answers.push_back(QString()); }
  void QueueSaveFile(const QString& path) { saveAnswers.push_back(path); }
  void QueueSaveCancel() { saveAnswers.push_back(QString()); }
  void QueueReportFile(const QString& path) { reportAnswers.push_back(path); }
  void QueueReportCancel() { reportAnswers.push_back(QString()); }
  // The user prints, to a PDF file at path.
  void QueuePrint(const QString& path) { printAnswers.push_back(path); }
  void QueuePrintCancel() { printAnswers.push_back(QString()); }

  QStringList Messages() const { return Texts(false); }
  QStringList Errors() const { return Texts(true); }
  void Forget() { boxes.clear(); }

  std::vector<Box> boxes;
  std::deque<QString> answers;  // a null text: cancelled
  int asks = 0;
  int importAsks = 0;
  std::deque<QString> columnAnswers;  // a null text, or none left: cancelled
  QStringList columnQuestions;
  QStringList proposedColumns;
  std::deque<QString> saveAnswers;  // a null text: cancelled
  int saveAsks = 0;
  QStringList saveFilters;            // the file types the last save dialog offered
  std::deque<QString> reportAnswers;  // a null text, or none left: cancelled
  QStringList reportFolders;          // where each report's save dialog opened
  QStringList proposedReportNames;
  std::deque<QString> printAnswers;  // a null text, or none left: cancelled
  int printAsks = 0;
  QPageSize printedPageSize;       // the paper the last print dialog was offered
  std::deque<bool> importAnswers;  // the previews' answers; "Renunta" once empty
  QStringList previews;
  std::deque<bool> yesNoAnswers;  // "Nu" once empty
  QStringList questions;
  QStringList waitedFolders;  // one entry per call while a run waits for its folder
  double giveUpAfter = 0;     // the user gives up once the wait is this long
  double longestWait = 0;
  int waitsEnded = 0;
  QImage clipboard;
  int copies = 0;
  QString clipboardText;
  int textCopies = 0;

 private:
  static bool NextAnswer(std::deque<bool>& queue) {
    if (queue.empty()) return false;
    const bool answer = queue.front();
    queue.pop_front();
    return answer;
  }
  static std::optional<QString> Next(std::deque<QString>& queue) {
    if (queue.empty()) return std::nullopt;
    QString answer = queue.front();
    queue.pop_front();
    if (answer.isNull()) return std::nullopt;
    return answer;
  }
  QStringList Texts(bool errors) const {
    QStringList texts;
    for (const Box& box : boxes) {
      if (box.isError == errors) texts << box.text;
    }
    return texts;
  }
};
