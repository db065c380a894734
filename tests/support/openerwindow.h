// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the smallest kind around a DataFileOpener, for the opener's
// tests: a file button with the recent files beside it, "Import...", a box
// showing the file loaded and a box that the reload keeps. Its load reads
// the file: a text starting with "refuse" is refused, every line "warn
// TEXT" is a warning. The log keeps each load with the current folder, and
// each keep and restore of a reload.
#pragma once

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "shared/io/fileopen.h"
#include "tests/support/activewindow.h"
#include "tests/support/fakeprompts.h"
#include "toolkit/files/commandline.h"
#include "toolkit/files/filename.h"
#include "toolkit/files/recentfiles.h"
#include "toolkit/prompts/onfailure.h"
#include "toolkit/window/datafileopener.h"
#include "toolkit/window/recentfilesbutton.h"
#include "windowtexts/windowtexts.h"

// Also notes which file led the recent list when each message was shown.
class RecordingPrompts : public FakePrompts {
 public:
  void ShowMessage(const QString& text) override {
    FakePrompts::ShowMessage(text);
    frontWhenShown << RecentFiles::Files().value(0);
  }
  QStringList frontWhenShown;
};

// The window's side: its load reads the file, refuses one whose text
// starts with "refuse" and warns of every line "warn TEXT"; the load
// empties the box that the reload keeps.
class FakeWindow : public QWidget, public DataFileWindow {
 public:
  FakeWindow(Prompts& prompts, const ImportTarget& import) : prompts_(prompts) {
    fileButton = new QPushButton("Fisier", this);
    recentButton = new RecentFilesButton(*this, *fileButton, kRecentFilesTexts, this);
    importButton = new QPushButton("Import", this);
    pathBox = new QLineEdit(this);
    keptBox = new QLineEdit(this);
    opener =
        new DataFileOpener(*this, *this, prompts, {fileButton, recentButton, importButton}, import);
  }

  DataFileLoad OpenDataFile(const QString& path) override {
    log << "open " + path + " in " + QDir::currentPath();
    pathBox->setText(path);
    keptBox->clear();
    const OnFailure clearWindow([this] { pathBox->clear(); });
    const QString text = QString::fromStdString(ReadRegularFile(FileNameBytes(path)));
    DataFileLoad load;
    if (text.startsWith("refuse")) {
      prompts_.ShowMessage("refused");
      pathBox->clear();
      load.Refusal = "refused";
      return load;
    }
    for (const QString& line : text.split('\n')) {
      if (line.startsWith("warn ")) load.Warnings.push_back(line.mid(5).toStdString());
    }
    return load;
  }
  Restore KeepForReload() override {
    log << "keep " + keptBox->text();
    return [this, kept = keptBox->text()] {
      log << "restore " + kept;
      keptBox->setText(kept);
    };
  }

  QPushButton* fileButton;
  RecentFilesButton* recentButton;
  QPushButton* importButton;
  QLineEdit* pathBox;  // the file loaded
  QLineEdit* keptBox;  // what the user set up on it
  DataFileOpener* opener;
  QStringList log;

 private:
  Prompts& prompts_;
};

// The imports of the two programs' kinds: (x, y) points, and a table.
inline constexpr ImportTarget kPointsImport{"polyreg", 100, "puncte", 2, 2, "x si y", kImportTexts};
inline constexpr ImportTarget kTableImport{
    "multireg", 50, "determinari", 2, 50, "parametrii tabelului", kImportTexts};

// The window, shown and active, working in a folder away from the files.
struct Opening {
  explicit Opening(const ImportTarget& import = kPointsImport)
      : start(QDir::currentPath()), window(prompts, import) {
    RecentFiles::Clear();
    window.show();
    MakeActiveWindow(&window);
    QDir::setCurrent(QDir::tempPath());
  }
  ~Opening() { QDir::setCurrent(start); }

  QString Path(const QString& name) const { return dir.filePath(name); }
  QString Write(const QString& name, const QByteArray& contents) const {
    QDir(dir.path()).mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(Path(name)));
    file.write(contents);
    return file.fileName();
  }
  // The folder as the current folder names it.
  QString Folder(const QString& name = ".") const { return QDir(Path(name)).canonicalPath(); }
  QString Opened(const QString& name, const QString& folder = ".") const {
    return "open " + Path(name) + " in " + Folder(folder);
  }
  void Choose(const QString& name) {
    prompts.QueueFile(Path(name));
    window.fileButton->click();
  }
  void PickRecent(const QString& path) {
    emit window.recentButton->Menu()->aboutToShow();
    for (QAction* action : window.recentButton->Menu()->actions()) {
      if (action->toolTip() == QDir::toNativeSeparators(path)) return action->trigger();
    }
    QFAIL(qPrintable("not in the recent menu: " + path));
  }
  void StartWith(const QString& path) {
    window.opener->OpenAtStart(
        ReadCommandLine({"prog", path}, {"prog", "", "", kConsoleTexts, kUnusableSettingsWarning}));
  }

  QString start;
  QTemporaryDir dir;
  RecordingPrompts prompts;
  FakeWindow window;
};

inline QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
