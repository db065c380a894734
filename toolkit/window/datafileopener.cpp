// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/datafileopener.h"

#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>

#include "toolkit/files/commandline.h"
#include "toolkit/files/filename.h"
#include "toolkit/files/recentfiles.h"
#include "toolkit/prompts/guard.h"
#include "toolkit/window/filedrop.h"
#include "toolkit/window/recentfilesbutton.h"

DataFileOpener::DataFileOpener(QWidget& window, DataFileWindow& hooks, Prompts& prompts,
                               const DataFileButtons& buttons, ImportTarget import)
    : QObject(&window), hooks_(hooks), prompts_(prompts), import_(import) {
  ConnectGuarded(buttons.file, &QPushButton::clicked, this, &DataFileOpener::FileButtonClick,
                 prompts_);
  ConnectGuarded(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &window), &QShortcut::activated,
                 this, &DataFileOpener::FileButtonClick, prompts_);
  ConnectGuarded(buttons.recent, &RecentFilesButton::FileChosen, this,
                 &DataFileOpener::RecentFileChosen, prompts_);
  ConnectGuarded(buttons.recent, &RecentFilesButton::ReloadAsked, this,
                 &DataFileOpener::ReloadDataFile, prompts_);
  ConnectGuarded(buttons.import, &QPushButton::clicked, this, &DataFileOpener::ImportButtonClick,
                 prompts_);
  ConnectGuarded(new FileDrop(window), &FileDrop::Dropped, this, &DataFileOpener::FileDropped,
                 prompts_);
}

void DataFileOpener::OpenAtStart(const CommandLine& command) {
  if (command.file.isEmpty()) return;
  QMetaObject::invokeMethod(this,
                            Guarded(prompts_, [this, file = command.file] { FileDropped(file); }),
                            Qt::QueuedConnection);
}

void DataFileOpener::FileButtonClick() {
  // The dialog moves the current folder to the chosen file's.
  if (const std::optional<QString> chosen = ::ChooseDataFile(prompts_)) Load(*chosen);
}

void DataFileOpener::OpenGivenFile(const QString& path) {
  EnterFolderOf(path);
  Load(path);
}

void DataFileOpener::FileDropped(const QString& path) {
  if (IsSpreadsheetExport(path))
    ImportGivenFile(path);
  else
    OpenGivenFile(path);
}

// A file that is gone leaves the list; the open's error box says why.
void DataFileOpener::RecentFileChosen(const QString& path) {
  if (!QFileInfo::exists(path)) RecentFiles::Remove(path);
  OpenGivenFile(path);
}

// The file given to the window last, read again, also after it was
// refused, so that a file mended in an editor comes in at once.
void DataFileOpener::ReloadDataFile() {
  if (currentFile_.empty()) return;
  const QString path = ShownFileName(currentFile_);
  const DataFileWindow::Restore restore = hooks_.KeepForReload();
  EnterFolderOf(path);
  if (Load(path)) restore();
}

void DataFileOpener::ImportButtonClick() {
  if (const std::optional<QString> source = prompts_.AskImportFileName()) ImportGivenFile(*source);
}

// The preview, the strict data file written beside the export, then that
// file loaded as if chosen in the dialog.
void DataFileOpener::ImportGivenFile(const QString& path) {
  if (const std::optional<QString> written = ImportSpreadsheet(prompts_, path, import_))
    OpenGivenFile(*written);
}

bool DataFileOpener::Load(const QString& path) {
  // The name as the file system has it, as the window's state takes it.
  currentFile_ = FileNameBytes(path);
  const DataFileLoad load = hooks_.OpenDataFile(path);
  if (load.Refusal) return false;
  RecentFiles::Add(path);
  // What the user should look at in a file that loaded as it stands.
  for (const std::string& warning : load.Warnings) {
    prompts_.ShowMessage(QString::fromStdString(warning));
  }
  return true;
}
