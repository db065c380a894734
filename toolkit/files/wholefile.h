// SPDX-License-Identifier: GPL-3.0-or-later
// A file the user saves from a window (a chart, a report page), written as
// the report files are: whole or not at all, a failed write leaving an
// existing file as it was. Qt's own QSaveFile reported a file cut short by
// a file-size limit as saved.
#pragma once

#include <QByteArray>
#include <QString>

// The empty text on success; the reason otherwise, without a final period,
// to be set into a sentence.
QString WriteFileWhole(const QString& path, const QByteArray& bytes);
