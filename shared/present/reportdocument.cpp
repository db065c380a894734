// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/reportdocument.h"

#include <cctype>

#include "shared/base/version.h"

namespace {

// A cell of a number as the windows format them (sign, digits, either
// decimal separator, exponent), or "-" for an undefined one.
bool IsNumberCell(const std::string& cell) {
  // The loop below would refuse a lone "-" because it holds no digit, so it is accepted first.
  if (cell == "-") return true;
  bool digit = false;
  for (size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    // The cast is needed because isdigit is undefined for negative values, which the bytes of
    // UTF-8 letters are where char is signed.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else if (c == '-' || c == '+') {
      // A sign may stand in front or right after the exponent's E: "1E-05" passes, "3-4" does not.
      if (i != 0 && cell[i - 1] != 'E') return false;
    } else if (c != '.' && c != ',' && !(c == 'E' && digit)) {
      return false;
    }
  }
  // Refuses texts made of signs and separators alone, and the empty text.
  return digit;
}

// One cell that is not a number settles the column as left. Empty cells and rows too short to
// reach the column have no say, so a column of "", "" and "0.01" still goes right, and one with
// nothing filled in goes left.
ReportAlign ColumnAlign(const TextTable& table, size_t column) {
  bool any = false;
  for (const std::vector<std::string>& row : table.Rows) {
    if (column >= row.size() || row[column].empty()) continue;
    if (!IsNumberCell(row[column])) return ReportAlign::Left;
    any = true;
  }
  return any ? ReportAlign::Right : ReportAlign::Left;
}

ReportBlock TextBlock(ReportBlockKind kind, const std::string& text) {
  ReportBlock block;
  block.Kind = kind;
  block.Text = text;
  return block;
}

}  // namespace

void ReportDocument::AddHeading(const std::string& text) {
  Blocks.push_back(TextBlock(ReportBlockKind::Heading, text));
}

void ReportDocument::AddParagraph(const std::string& text) {
  Blocks.push_back(TextBlock(ReportBlockKind::Paragraph, text));
}

void ReportDocument::AddWarning(const std::string& text) {
  Blocks.push_back(TextBlock(ReportBlockKind::Warning, text));
}

void ReportDocument::AddTable(const ReportTable& table) {
  ReportBlock block;
  block.Kind = ReportBlockKind::Table;
  block.Table = table;
  // The block already holds its own copy of the table; moving it spares a second copy of all the
  // rows.
  Blocks.push_back(std::move(block));
}

void ReportDocument::AddChart(const ReportChart& chart) {
  ReportBlock block;
  block.Kind = ReportBlockKind::Chart;
  block.Chart = chart;
  Blocks.push_back(std::move(block));
}

ReportTable ReportTableOf(const TextTable& table) {
  // Align starts empty and gets one entry per heading below, so cells beyond the header's width
  // have no alignment.
  ReportTable result{table.Name, table.Header, {}, table.Rows};
  for (size_t column = 0; column < table.Header.size(); ++column) {
    result.Align.push_back(ColumnAlign(table, column));
  }
  return result;
}

ReportChart ReportChartOf(const DiagnosticChart& chart, const std::string& xTitle,
                          const std::string& yTitle) {
  ReportChart result{chart.Title, xTitle, yTitle, {}};
  // The points go in first because series are drawn in order, which puts the lines over them.
  // Empty names keep these series out of the legend.
  ReportSeries points{"", ReportSeriesKind::Points, {}};
  for (const DiagnosticPoint& point : chart.Points) points.Points.push_back(point.at);
  result.Series.push_back(points);
  for (const ChartLine& line : chart.Lines) {
    result.Series.push_back(
        {"", line.Dashed ? ReportSeriesKind::DashedLine : ReportSeriesKind::Line, line.Points});
  }
  return result;
}

std::string ReportTimeText(std::time_t when) {
  std::tm local{};
  // Fills the caller's own struct in the process's time zone, where localtime would hand out a
  // buffer shared between calls.
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

std::string ReportFileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "data/run.txt" gives "run.txt"; a path that ends in a slash gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

ReportDocument StartReport(const std::string& program, const std::string& title,
                           const ReportOrigin& origin) {
  ReportDocument document;
  document.Program = program;
  document.Title = title;
  document.Version = kProgramVersion;
  document.DataFile = ReportFileName(origin.DataFile);
  document.RunTime = ReportTimeText(origin.RunTime);
  for (const std::string& warning : origin.LoadWarnings) document.AddWarning(warning);
  return document;
}
