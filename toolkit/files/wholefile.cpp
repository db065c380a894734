// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/wholefile.h"

#include <QFile>
#include <string_view>

#include "shared/base/runerrors.h"
#include "shared/io/textfile.h"

QString WriteFileWhole(const QString& path, const QByteArray& bytes) {
  try {
    TextFileWriter file(QFile::encodeName(path).toStdString());
    file.WriteText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    file.Close();
  } catch (const RunError& error) {
    QString reason = QString::fromStdString(error.Detail().empty() ? error.what() : error.Detail());
    while (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
    return reason;
  }
  return QString();
}
