// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/spreadsheetimportrun.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "shared/datafile/columnnames.h"
#include "toolkit/files/filename.h"

namespace {

constexpr int kPreviewRows = 10;
// Columns read to choose from; a wider export is refused.
constexpr int kColumnsToChooseFrom = 200;

// The lines left out: all of them when they are few, else their count and
// the first few.
constexpr int kSkippedLinesListed = 5;

QString Text(const char* text) {
  return QString::fromUtf8(text);
}

QString SkippedText(const SpreadsheetTable& table, const ImportTexts& texts) {
  if (table.skipped.empty()) return Text(texts.nothingSkipped);
  const int total = static_cast<int>(table.skipped.size()) + table.skippedMore;
  std::vector<SkippedLine> inOrder = table.skipped;
  std::sort(inOrder.begin(), inOrder.end(),
            [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
  const int listed = std::min(total, kSkippedLinesListed);
  QStringList lines;
  for (int i = 0; i < listed; ++i)
    lines << Text(texts.skippedLine)
                 .arg(inOrder[i].line)
                 .arg(QString::fromStdString(inOrder[i].what));
  QString text = lines.join(QStringLiteral(", "));
  if (listed < total) text = Text(texts.skippedMany).arg(total).arg(text).arg(total - listed);
  return text;
}

QString RowText(const std::vector<std::string>& row) {
  QStringList cells;
  for (const std::string& cell : row) cells << QString::fromStdString(cell);
  return cells.join(QStringLiteral("  "));
}

// The columns to import: all of them when the program takes them as they
// are, else the user's choice. Nothing when the user gives up or the
// export cannot serve the program (the error box says why).
std::optional<std::vector<int>> ChooseColumns(Prompts& prompts, const SpreadsheetTable& table,
                                              const ImportTarget& target) {
  const ImportTexts& texts = target.texts;
  if (table.columns < target.minColumns) {
    prompts.ShowError(Text(texts.refused) + Text(texts.tooFewColumns)
                                                .arg(table.columns)
                                                .arg(Text(target.program))
                                                .arg(target.minColumns));
    return std::nullopt;
  }
  std::vector<int> all;
  for (int c = 1; c <= table.columns; ++c) all.push_back(c);
  if (table.columns <= target.maxColumns) return all;
  const QString proposed = target.maxColumns == 2 ? QStringLiteral("1,2")
                                                  : QStringLiteral("1-%1").arg(target.maxColumns);
  const QString taken = target.maxColumns == target.minColumns
                            ? QString::number(target.maxColumns)
                            : Text(texts.columnRange).arg(target.minColumns).arg(target.maxColumns);
  const QString question = Text(texts.whichColumns)
                               .arg(table.columns)
                               .arg(Text(target.program))
                               .arg(taken)
                               .arg(Text(target.columnsMeaning))
                               .arg(proposed);
  const std::optional<QString> answer = prompts.AskImportColumns(question, proposed);
  if (!answer) return std::nullopt;
  std::optional<std::vector<int>> chosen = ParseColumnList(*answer, table.columns);
  const int count = chosen ? static_cast<int>(chosen->size()) : 0;
  if (!chosen || count < target.minColumns || count > target.maxColumns) {
    prompts.ShowError(Text(texts.refused) + Text(texts.wrongColumns)
                                                .arg(*answer)
                                                .arg(target.minColumns)
                                                .arg(target.maxColumns)
                                                .arg(table.columns)
                                                .arg(proposed));
    return std::nullopt;
  }
  return chosen;
}

// Whether the existing file is to be replaced; a no offers to load it.
enum class Existing { Replace, Load, Neither };

Existing AskAboutExisting(Prompts& prompts, const QString& target, const ImportTexts& texts) {
  const QString shown = QDir::toNativeSeparators(target);
  if (prompts.AskYesNo(Text(texts.replace).arg(shown))) return Existing::Replace;
  if (prompts.AskYesNo(Text(texts.openExisting).arg(shown))) return Existing::Load;
  return Existing::Neither;
}

}  // namespace

bool IsSpreadsheetExport(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
}

QString ImportedDataFileName(const QString& source) {
  const QFileInfo info(source);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".dat"));
}

std::optional<std::vector<int>> ParseColumnList(const QString& text, int columns) {
  static const QRegularExpression item(QStringLiteral(R"(^\s*(\d{1,4})\s*(?:-\s*(\d{1,4})\s*)?$)"));
  std::vector<int> chosen;
  for (const QString& part : text.split(',')) {
    const QRegularExpressionMatch match = item.match(part);
    if (!match.hasMatch()) return std::nullopt;
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
    if (first < 1 || last < first || last > columns) return std::nullopt;
    for (int c = first; c <= last; ++c) chosen.push_back(c);
  }
  return chosen;
}

QString ImportPreviewText(const SpreadsheetTable& table, const QString& target,
                          const ImportTexts& texts) {
  QStringList lines;
  lines << Text(texts.counts).arg(table.columns).arg(table.rows.size());
  if (!table.header.empty()) lines << Text(texts.names) + RowText(table.header);
  lines << Text(texts.skipped) + SkippedText(table, texts);
  if (!table.limitNote.empty()) lines << QString::fromStdString(table.limitNote);
  lines << QString() << Text(texts.firstRows);
  const size_t shown = std::min(table.rows.size(), static_cast<size_t>(kPreviewRows));
  for (size_t i = 0; i < shown; ++i) lines << RowText(table.rows[i]);
  if (shown < table.rows.size()) lines << QStringLiteral("...");
  lines << QString() << Text(texts.writes) + QDir::toNativeSeparators(target);
  return lines.join('\n');
}

std::optional<QString> ImportSpreadsheet(Prompts& prompts, const QString& source,
                                         const ImportTarget& importTarget) {
  const ImportTexts& texts = importTarget.texts;
  const ImportLimits limits{importTarget.maxRows, kColumnsToChooseFrom, importTarget.rowsWord};
  const SpreadsheetTable read = ReadSpreadsheetFile(FileNameBytes(source), limits);
  if (!read.problem.empty()) {
    prompts.ShowError(Text(texts.refused) + QString::fromStdString(read.problem));
    return std::nullopt;
  }
  const std::optional<std::vector<int>> columns = ChooseColumns(prompts, read, importTarget);
  if (!columns) return std::nullopt;
  const SpreadsheetTable table = ChosenColumns(read, *columns);
  QString target = ImportedDataFileName(source);
  if (!prompts.ConfirmImport(ImportPreviewText(table, target, texts))) return std::nullopt;
  if (QFileInfo::exists(target)) {
    const Existing answer = AskAboutExisting(prompts, target, texts);
    if (answer == Existing::Load) return target;
    if (answer == Existing::Neither) return std::nullopt;
  }
  WriteStrictDataFile(table, FileNameBytes(target));
  // The header's names beside the data file, which holds numbers only.
  WriteColumnNames(FileNameBytes(target), table.header);
  return target;
}
