// SPDX-License-Identifier: GPL-3.0-or-later
// The modal parts of the windows behind one small interface: the message
// box, the error box, the file dialogs and the clipboard. The programs use
// QtPrompts; tests pass a recording fake.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QPrinter;

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Modal box: the text, one OK button, no icon, the application title.
  virtual void ShowMessage(const QString& text) = 0;
  // The run-time error box: error icon, application title, the text as given.
  virtual void ShowError(const QString& text) = 0;
  // The file-open dialog: no filter, no initial folder; a typed name of a
  // file that does not exist is accepted. Nothing when cancelled.
  virtual std::optional<QString> AskOpenFileName() = 0;
  // The file dialog of an import: its own title, the filters of the
  // spreadsheet exports (*.csv *.txt *.tsv) and of all files (*). Nothing
  // when cancelled.
  virtual std::optional<QString> AskImportFileName() = 0;
  // The columns of an export to import, as the user types them ("1,3",
  // "2-5"), offered with the proposed ones; nothing when cancelled.
  virtual std::optional<QString> AskImportColumns(const QString& question,
                                                  const QString& proposed) = 0;
  // The save dialog, in the current folder, offering the file types of the
  // filters ("Name (*.ext)"); a name typed without an extension gets the
  // chosen type's. It leaves the current folder as it is. Nothing when
  // cancelled.
  virtual std::optional<QString> AskSaveFileName(const QStringList& filters) = 0;
  // The save dialog of a report, titled as such, opened in folder with the
  // name proposed and the one type of PDF documents (*.pdf); a name typed
  // without an extension gets ".pdf". Nothing when cancelled.
  virtual std::optional<QString> AskReportFileName(const QString& folder,
                                                   const QString& proposed) = 0;
  // The system's print dialog for printer, which it leaves set as the user
  // chose; true when the user prints.
  virtual bool AskPrint(QPrinter& printer) = 0;
  // The preview of an import: the text as given, with the buttons that
  // import and that cancel; true when the import is confirmed.
  virtual bool ConfirmImport(const QString& preview) = 0;
  // A question with the buttons yes and no; true for yes.
  virtual bool AskYesNo(const QString& question) = 0;
  // While a run waits for another run that holds its folder, about every
  // 50 ms: the folder and the seconds waited so far. The wait shows itself
  // (a busy cursor and a box that names the folder, with a cancel button) and
  // keeps the window painted; false when the user gives up.
  virtual bool WaitForFolder(const QString& folder, double waited) = 0;
  // The wait is over, whatever ended it.
  virtual void EndFolderWait() = 0;
  virtual void CopyImageToClipboard(const QImage& image) = 0;
  virtual void CopyTextToClipboard(const QString& text) = 0;
};

// Shows the file-open dialog; a confirmed file moves the process's current
// folder to that file's folder, so that report files land beside it.
std::optional<QString> ChooseDataFile(Prompts& prompts);
// The folder move of ChooseDataFile, for a data file that came another way
// (dropped on the window).
void EnterFolderOf(const QString& path);
