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
    : QObject(&window), hooks_(hooks), prompts_(prompts), import_(std::move(import)) {
  connect(buttons.file, &QPushButton::clicked, this, &DataFileOpener::FileButtonClick);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &window), &QShortcut::activated, this,
          &DataFileOpener::FileButtonClick);
  connect(buttons.recent, &RecentFilesButton::FileChosen, this, &DataFileOpener::RecentFileChosen);
  connect(buttons.recent, &RecentFilesButton::ReloadAsked, this, &DataFileOpener::ReloadDataFile);
  connect(buttons.import, &QPushButton::clicked, this, &DataFileOpener::ImportButtonClick);
  connect(new FileDrop(window), &FileDrop::Dropped, this, &DataFileOpener::FileDropped);
}

void DataFileOpener::OpenAtStart(const CommandLine& command) {
  if (command.file.isEmpty()) return;
  QMetaObject::invokeMethod(
      this, [this, file = command.file] { FileDropped(file); }, Qt::QueuedConnection);
}

void DataFileOpener::FileButtonClick() {
  RunGuarded(prompts_, [&] {
    // The dialog moves the current folder to the chosen file's.
    if (const std::optional<QString> chosen = ::ChooseDataFile(prompts_)) Load(*chosen);
  });
}

void DataFileOpener::OpenGivenFile(const QString& path) {
  RunGuarded(prompts_, [&] {
    EnterFolderOf(path);
    Load(path);
  });
}

void DataFileOpener::FileDropped(const QString& path) {
  if (IsSpreadsheetExport(path))
    ImportGivenFile(path);
  else
    OpenGivenFile(path);
}

// A file that is gone leaves the list after its error box.
void DataFileOpener::RecentFileChosen(const QString& path) {
  OpenGivenFile(path);
  if (!QFileInfo::exists(path)) RecentFiles::Remove(path);
}

// The file given to the window last, read again, also after it was
// refused, so that a file mended in an editor comes in at once.
void DataFileOpener::ReloadDataFile() {
  RunGuarded(prompts_, [&] {
    if (currentFile_.empty()) return;
    const QString path = ShownFileName(currentFile_);
    const DataFileWindow::Restore restore = hooks_.KeepForReload();
    EnterFolderOf(path);
    if (Load(path)) restore();
  });
}

void DataFileOpener::ImportButtonClick() {
  RunGuarded(prompts_, [&] {
    if (const std::optional<QString> source = prompts_.AskImportFileName())
      ImportGivenFile(*source);
  });
}

// The preview, the strict data file written beside the export, then that
// file loaded as if chosen in the dialog.
void DataFileOpener::ImportGivenFile(const QString& path) {
  std::optional<QString> written;
  RunGuarded(prompts_, [&] { written = ImportSpreadsheet(prompts_, path, import_); });
  if (written) OpenGivenFile(*written);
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
