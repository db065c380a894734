#include "spreadsheetimportrun.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "filename.h"
#include "spreadsheetimport.h"

namespace {

constexpr int kPreviewRows = 10;
constexpr const char* kRefusedText = "Fisierul nu poate fi importat.\n";

QString SkippedText(const SpreadsheetTable& table) {
  if (table.skipped.empty()) return QStringLiteral("nimic");
  QStringList lines;
  for (const SkippedLine& skipped : table.skipped)
    lines << QStringLiteral("linia %1 (%2)")
                 .arg(skipped.line)
                 .arg(QString::fromStdString(skipped.what));
  return lines.join(QStringLiteral(", "));
}

QString RowText(const std::vector<std::string>& row) {
  QStringList cells;
  for (const std::string& cell : row) cells << QString::fromStdString(cell);
  return cells.join(QStringLiteral("  "));
}

}  // namespace

bool IsSpreadsheetExport(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
}

QString ImportedDataFileName(const QString& source) {
  const QFileInfo info(source);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".dat"));
}

QString ImportPreviewText(const SpreadsheetTable& table, const QString& target) {
  QStringList lines;
  lines << QStringLiteral("Coloane: %1, randuri: %2").arg(table.columns).arg(table.rows.size());
  lines << QStringLiteral("Sarite: ") + SkippedText(table);
  lines << QString() << QStringLiteral("Primele randuri, asa cum vor fi citite:");
  const size_t shown = std::min(table.rows.size(), static_cast<size_t>(kPreviewRows));
  for (size_t i = 0; i < shown; ++i) lines << RowText(table.rows[i]);
  if (shown < table.rows.size()) lines << QStringLiteral("...");
  lines << QString() << QStringLiteral("Se scrie fisierul: ") + QDir::toNativeSeparators(target);
  return lines.join('\n');
}

std::optional<QString> ImportSpreadsheet(Prompts& prompts, const QString& source) {
  const SpreadsheetTable table = ReadSpreadsheetFile(FileNameBytes(source));
  if (!table.problem.empty()) {
    prompts.ShowError(kRefusedText + QString::fromStdString(table.problem));
    return std::nullopt;
  }
  const QString target = ImportedDataFileName(source);
  if (!prompts.ConfirmImport(ImportPreviewText(table, target))) return std::nullopt;
  if (QFileInfo::exists(target) &&
      !prompts.AskYesNo(QStringLiteral("Fisierul \"%1\" exista deja. Il inlocuiti?")
                            .arg(QDir::toNativeSeparators(target))))
    return std::nullopt;
  WriteStrictDataFile(table, FileNameBytes(target));
  return target;
}
