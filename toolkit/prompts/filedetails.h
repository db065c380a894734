// SPDX-License-Identifier: GPL-3.0-or-later
// The details of Qt's own file dialog in Romanian: sizes and dates in the
// Romanian locale's form, whatever the system's locale, and file types by
// names of the programs' own where the system describes them in English
// only.
#pragma once

#include <QString>

class QFileDialog;
class QFileInfo;

// Call after the dialog was told not to use the desktop's own dialog.
void ShowFileDetailsInRomanian(QFileDialog& dialog);

// The texts of the size, type and date columns for one entry.
QString RomanianFileSize(const QFileInfo& info);
QString RomanianFileType(const QFileInfo& info);
QString RomanianFileDate(const QFileInfo& info);
