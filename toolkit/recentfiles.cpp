#include "recentfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr const char* kKey = "RecentFiles";

QString FullPath(const QString& path) {
  return QFileInfo(path).absoluteFilePath();
}

}  // namespace

QStringList RecentFiles::Files() {
  QStringList files = QSettings(QCoreApplication::applicationName()).value(kKey).toStringList();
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
  QSettings(QCoreApplication::applicationName()).setValue(kKey, files);
}
