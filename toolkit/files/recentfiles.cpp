// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/recentfiles.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

namespace {

constexpr const char* kKey = "RecentFiles";
constexpr const char* kReportFolderKey = "ReportFolder";

QString FullPath(const QString& path) {
  return QFileInfo(path).absoluteFilePath();
}

// The settings file, or nothing when what stands under its name is no
// regular file: a pipe there would hold the window for as long as no one
// writes to it, and a device or a folder is no settings file either. The
// list is then neither read nor kept, and a warning says why, once.
std::optional<QString> SettingsFile() {
  QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
                 QCoreApplication::applicationName() + ".conf";
  struct stat info;
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) {
    return path;
  }
  static bool warned = false;
  if (!warned) {
    warned = true;
    qWarning(
        "%s: fisierul de setari %s nu este un fisier obisnuit si nu este folosit; lista "
        "fisierelor recente nu se pastreaza.",
        qPrintable(QCoreApplication::applicationName()), QFile::encodeName(path).constData());
  }
  return std::nullopt;
}

}  // namespace

QStringList RecentFiles::Files() {
  const std::optional<QString> file = SettingsFile();
  if (!file) return {};
  QStringList files = QSettings(*file, QSettings::IniFormat).value(kKey).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, kMaxFiles);
}

void RecentFiles::Add(const QString& path) {
  QStringList files = Files();
  files.removeAll(FullPath(path));
  files.prepend(FullPath(path));
  Store(files.mid(0, kMaxFiles));
}

void RecentFiles::Remove(const QString& path) {
  QStringList files = Files();
  files.removeAll(FullPath(path));
  Store(files);
}

void RecentFiles::Clear() {
  Store({});
}

void RecentFiles::Store(const QStringList& files) {
  if (const std::optional<QString> file = SettingsFile()) {
    QSettings(*file, QSettings::IniFormat).setValue(kKey, files);
  }
}

QString RecentFiles::ReportFolder() {
  const std::optional<QString> file = SettingsFile();
  if (!file) return {};
  return QSettings(*file, QSettings::IniFormat).value(kReportFolderKey).toString();
}

void RecentFiles::KeepReportFolder(const QString& folder) {
  if (const std::optional<QString> file = SettingsFile()) {
    QSettings(*file, QSettings::IniFormat).setValue(kReportFolderKey, folder);
  }
}
