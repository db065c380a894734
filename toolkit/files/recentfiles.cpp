// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/recentfiles.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <optional>

namespace {

constexpr const char* kKey = "RecentFiles";
constexpr const char* kReportFolderKey = "ReportFolder";

// Set on the window's thread, read on the writer's.
std::atomic<const char*> unusableFileWarning = nullptr;

QString FullPath(const QString& path) {
  return QFileInfo(path).absoluteFilePath();
}

QString SettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
         QCoreApplication::applicationName() + ".conf";
}

// The settings file, or nothing when what stands under its name is no
// regular file: a pipe there would hold the program for as long as no one
// writes to it, and a device or a folder is no settings file either. The
// list is then neither read nor kept, and a warning says why, once.
std::optional<QString> UsableFile(const QString& path) {
  struct stat info;
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) {
    return path;
  }
  static std::atomic<bool> warned = false;
  const char* warning = unusableFileWarning.load();
  if (warning != nullptr && !warned.exchange(true)) {
    const QString text = QString::fromUtf8(warning).arg(QCoreApplication::applicationName(), path);
    qWarning("%s", text.toLocal8Bit().constData());
  }
  return std::nullopt;
}

// Writing the settings waits for the disk: QSettings syncs its lock file
// and the new file before the rename, tens of milliseconds and, on a busy
// disk, a second. The changes go in order to one thread of their own, so
// that a window neither paints late nor stops taking keys while they are
// written; a read waits for this program's changes first, and so does the
// program's end.
QThreadPool& Writer() {
  static QThreadPool* pool = [] {
    auto* writer = new QThreadPool;
    writer->setMaxThreadCount(1);
    qAddPostRoutine(RecentFiles::WaitForChanges);
    return writer;
  }();
  return *pool;
}

void Change(const std::function<void(QSettings&)>& change) {
  Writer().start([path = SettingsPath(), change] {
    if (const std::optional<QString> file = UsableFile(path)) {
      QSettings settings(*file, QSettings::IniFormat);
      change(settings);
    }
  });
}

QStringList ListIn(const QSettings& settings) {
  QStringList files = settings.value(kKey).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, RecentFiles::kMaxFiles);
}

std::optional<QString> FileToRead() {
  RecentFiles::WaitForChanges();
  return UsableFile(SettingsPath());
}

}  // namespace

void RecentFiles::WaitForChanges() {
  Writer().waitForDone();
}

QStringList RecentFiles::Files() {
  const std::optional<QString> file = FileToRead();
  if (!file) return {};
  return ListIn(QSettings(*file, QSettings::IniFormat));
}

void RecentFiles::Add(const QString& path) {
  Change([full = FullPath(path)](QSettings& settings) {
    QStringList files = ListIn(settings);
    files.removeAll(full);
    files.prepend(full);
    settings.setValue(kKey, files.mid(0, kMaxFiles));
  });
}

void RecentFiles::Remove(const QString& path) {
  Change([full = FullPath(path)](QSettings& settings) {
    QStringList files = ListIn(settings);
    files.removeAll(full);
    settings.setValue(kKey, files);
  });
}

void RecentFiles::Clear() {
  Change([](QSettings& settings) { settings.setValue(kKey, QStringList()); });
}

QString RecentFiles::ReportFolder() {
  const std::optional<QString> file = FileToRead();
  if (!file) return {};
  return QSettings(*file, QSettings::IniFormat).value(kReportFolderKey).toString();
}

void RecentFiles::KeepReportFolder(const QString& folder) {
  Change([folder](QSettings& settings) { settings.setValue(kReportFolderKey, folder); });
}

void RecentFiles::WarnOfUnusableFileWith(const char* warning) {
  unusableFileWarning = warning;
}
