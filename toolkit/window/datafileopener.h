// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a data file comes into a window, the same in both programs: the
// file-open dialog (the file button, Ctrl+O), a file dropped on the window,
// the recent files, the reload of the current file (Ctrl+R, F5), the import
// of a spreadsheet export ("Import...", or an export dropped or named on the
// command line) and the file of the command line. Every way but the dialog
// moves the current folder to the file's first, as the dialog does, so that
// the reports land beside the data; then the window loads the file, and a
// file read in full goes to the front of the recent files before its
// warnings are shown.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "shared/datafile/dataload.h"
#include "toolkit/prompts/prompts.h"
#include "toolkit/window/spreadsheetimportrun.h"

class QPushButton;
class QWidget;
class RecentFilesButton;
struct CommandLine;

// What a window does with a data file, for its opener.
class DataFileWindow {
 public:
  // Puts back what the user had set up on the current file.
  using Restore = std::function<void()>;

  virtual ~DataFileWindow() = default;
  // Reads the file into the program's state and shows it, or shows its
  // refusal and leaves the window without a file. A file that fails to
  // read raises its run-time error, the window left without a file.
  virtual DataFileLoad OpenDataFile(const QString& path) = 0;
  // Before a reload: what the user set up on the current file, put back
  // once the file has loaded again.
  virtual Restore KeepForReload() = 0;
};

// The controls of a data page that bring a file in.
struct DataFileButtons {
  QPushButton* file;          // the file-open dialog, also Ctrl+O
  RecentFilesButton* recent;  // the recent files and the reload
  QPushButton* import;        // "Import..."
};

class DataFileOpener : public QObject {
  Q_OBJECT
 public:
  // Build it after the window's controls: the drop is watched on those it
  // holds then.
  DataFileOpener(QWidget& window, DataFileWindow& hooks, Prompts& prompts,
                 const DataFileButtons& buttons, ImportTarget import);

  // The file of the command line goes to the window as a dropped file does,
  // once the event loop runs, so that the window is up behind any message
  // it brings.
  void OpenAtStart(const CommandLine& command);

 private:
  // The file button and Ctrl+O.
  void FileButtonClick();
  // A file that came without the dialog: the folder move, then the load.
  void OpenGivenFile(const QString& path);
  // Dropped or named on the command line: an export is imported, any other
  // file opened as it is.
  void FileDropped(const QString& path);
  void RecentFileChosen(const QString& path);
  void ReloadDataFile();
  // "Import..."
  void ImportButtonClick();
  void ImportGivenFile(const QString& path);
  // The window's load, the recent files and the warnings; whether the file
  // was read in full.
  bool Load(const QString& path);

  DataFileWindow& hooks_;
  Prompts& prompts_;
  ImportTarget import_;
  // The bytes of the file given to the window last, read in full or not.
  std::string currentFile_;
};
