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

// Sits between Qt's file system model and the dialog's view, replacing only the displayed text of
// the size, type and date columns; other roles and the name column pass through unchanged.
class FileDetails : public QIdentityProxyModel {
 public:
  FileDetails(const FileDetailsTexts& texts, QObject* parent)
      : QIdentityProxyModel(parent), texts_(texts) {}

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || index.column() == kName)
      return QIdentityProxyModel::data(index, role);
    // The index belongs to this proxy, so it is mapped to the source model before that model is
    // asked for the file.
    const QFileInfo info = files->fileInfo(mapToSource(index).siblingAtColumn(kName));
    switch (index.column()) {
      case kSize:
        return FileSizeText(info, texts_);
      case kType:
        return FileTypeText(info, texts_);
      case kDate:
        return FileDateText(info, texts_);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }

 private:
  // The struct is copied but its pointers and span are not deep copies, so the strings and the
  // type table must outlive the model.
  FileDetailsTexts texts_;
};

}  // namespace

void ShowFileDetails(QFileDialog& dialog, const FileDetailsTexts& texts) {
  // The dialog is the parent and so deletes the model.
  dialog.setProxyModel(new FileDetails(texts, &dialog));
}

// Below a kibibyte the locale's own word may carry a diacritic, which no
// other text of the programs has.
QString FileSizeText(const QFileInfo& info, const FileDetailsTexts& texts) {
  if (info.isDir()) return QString();
  const qint64 bytes = info.size();
  if (bytes == 1) return QString::fromUtf8(texts.oneByte);
  // Takes 0 and 2 to 1023; from 1024 on the locale's format is used.
  if (bytes < 1024) return QString::fromUtf8(texts.bytes).arg(bytes);
  return QLocale(QString::fromLatin1(texts.locale)).formattedDataSize(bytes);
}

// The first match wins: folder, backup, known type, no suffix, other suffix. The suffix is lowered
// before the comparison, so "A.CSV" finds a type listed as "csv". Only the part after the last dot
// counts: "a.tar.gz" with no "gz" listed gives otherSuffix with "GZ".
QString FileTypeText(const QFileInfo& info, const FileDetailsTexts& texts) {
  if (info.isDir()) return QString::fromUtf8(texts.folder);
  const QString name = info.fileName();
  const QString suffix = info.suffix().toLower();
  if (name.endsWith(QLatin1Char('~')) || suffix == QLatin1String("bak"))
    return QString::fromUtf8(texts.backup);
  for (const FileTypeName& known : texts.types) {
    if (suffix == QLatin1String(known.suffix)) return QString::fromUtf8(known.name);
  }
  if (suffix.isEmpty()) return QString::fromUtf8(texts.noSuffix);
  return QString::fromUtf8(texts.otherSuffix).arg(suffix.toUpper());
}

QString FileDateText(const QFileInfo& info, const FileDetailsTexts& texts) {
  return QLocale(QString::fromLatin1(texts.locale))
      .toString(info.lastModified(), QLocale::ShortFormat);
}
