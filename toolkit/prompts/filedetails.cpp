// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/prompts/filedetails.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// The columns of Qt's file system model.
enum Column { kName = 0, kSize = 1, kType = 2, kDate = 3 };

QLocale Romanian() {
  return QLocale(QLocale::Romanian, QLocale::Romania);
}

class RomanianDetails : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || index.column() == kName)
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index).siblingAtColumn(kName));
    switch (index.column()) {
      case kSize:
        return RomanianFileSize(info);
      case kType:
        return RomanianFileType(info);
      case kDate:
        return RomanianFileDate(info);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }
};

}  // namespace

void ShowFileDetailsInRomanian(QFileDialog& dialog) {
  dialog.setProxyModel(new RomanianDetails(&dialog));
}

// Below a kibibyte the locale's own word carries a diacritic, which no other
// text of the programs has.
QString RomanianFileSize(const QFileInfo& info) {
  if (info.isDir()) return QString();
  const qint64 bytes = info.size();
  if (bytes == 1) return QStringLiteral("1 octet");
  if (bytes < 1024) return QStringLiteral("%1 octeti").arg(bytes);
  return Romanian().formattedDataSize(bytes);
}

QString RomanianFileType(const QFileInfo& info) {
  if (info.isDir()) return QStringLiteral("Dosar");
  const QString name = info.fileName();
  const QString suffix = info.suffix().toLower();
  if (name.endsWith(QLatin1Char('~')) || suffix == QLatin1String("bak"))
    return QStringLiteral("Copie de siguranta");
  static const struct {
    const char* suffix;
    const char* type;
  } kKnown[] = {
      {"txt", "Fisier text"},        {"dat", "Fisier de date"}, {"csv", "Fisier CSV"},
      {"tsv", "Fisier TSV"},         {"json", "Document JSON"}, {"png", "Imagine PNG"},
      {"svg", "Desen SVG"},          {"log", "Jurnal"},         {"pdf", "Document PDF"},
      {"lock", "Fisier de blocare"},
  };
  for (const auto& known : kKnown) {
    if (suffix == QLatin1String(known.suffix)) return QString::fromLatin1(known.type);
  }
  if (suffix.isEmpty()) return QStringLiteral("Fisier");
  return QStringLiteral("Fisier %1").arg(suffix.toUpper());
}

QString RomanianFileDate(const QFileInfo& info) {
  return Romanian().toString(info.lastModified(), QLocale::ShortFormat);
}
