// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/htmlreport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cli/svgchart.h"
#include "shared/io/textfile.h"

namespace {

// The printed page's width between its margins (A4, 12 mm each side, as
// the style sheet's @page has them), the tables' font size, and what a
// character and a cell's padding and border take at most, in ems.
constexpr double kPrintWidthPoints = (210 - 2 * 12) / 25.4 * 72;
constexpr double kTablePoints = 8.5;
constexpr double kCharEms = 0.6;
constexpr double kCellPaddingEms = 1.1;

// On screen a column of print width; printed, A4 portrait with the charts
// side by side and nothing split across a page that fits on one.
constexpr const char* kStyle = R"(
@page { size: A4 portrait; margin: 14mm 12mm; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10pt;
  color: #000; background: #fff; max-width: 186mm; margin: 1em auto; padding: 0 1em; }
header { border-bottom: 1px solid #000; margin-bottom: 0.6em; }
h1 { font-size: 14pt; margin: 0 0 0.2em; }
h2 { font-size: 11.5pt; margin: 0.8em 0 0.3em; }
header p { margin: 0 0 0.4em; }
p { margin: 0.2em 0; }
p.warning { font-weight: bold; border-left: 3px solid #a00; padding-left: 0.5em; }
table { border-collapse: collapse; margin: 0.3em 0 0.7em; font-size: 8.5pt; }
caption { text-align: left; font-weight: bold; padding-bottom: 0.15em; }
th, td { border: 1px solid #888; padding: 1px 4px; vertical-align: top; }
th { background: #eee; text-align: left; }
.r { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
.charts { display: flex; gap: 4mm; }
figure { flex: 1 1 0; min-width: 0; max-width: 120mm; margin: 0.3em 0; }
svg { display: block; width: 100%; height: auto; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 9pt; }
  table, figure, .charts, p { break-inside: avoid; }
  h2 { break-after: avoid; }
}
)";

std::string Element(const char* tag, const std::string& text, const std::string& attributes = "") {
  return std::string("<") + tag + attributes + ">" + XmlText(text) + "</" + tag + ">";
}

std::string AlignClass(const ReportTable& table, size_t column) {
  return column < table.Align.size() && table.Align[column] == ReportAlign::Right ? " class=\"r\""
                                                                                  : "";
}

// The characters of a UTF-8 text.
size_t Characters(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The characters of the longest part of a text that a line cannot break.
size_t Unbreakable(const std::string& text, bool whole) {
  if (whole) return Characters(text);
  size_t longest = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t blank = std::min(text.find(' ', start), text.size());
    longest = std::max(longest, Characters(text.substr(start, blank - start)));
    start = blank + 1;
  }
  return longest;
}

// The font size that keeps the table within the printed width: the
// tables' own size, or less for many long numbers (20 inputs, 10-digit x).
// Numbers never break, words break between them.
std::string TableStyle(const ReportTable& table) {
  double ems = 0;
  for (size_t c = 0; c < table.Header.size(); ++c) {
    const bool number = c < table.Align.size() && table.Align[c] == ReportAlign::Right;
    size_t widest = Unbreakable(table.Header[c], false);
    for (const auto& row : table.Rows) {
      if (c < row.size()) widest = std::max(widest, Unbreakable(row[c], number));
    }
    ems += static_cast<double>(widest) * kCharEms + kCellPaddingEms;
  }
  const double points = std::min(kTablePoints, kPrintWidthPoints / ems);
  if (points >= kTablePoints) return "";
  char style[48];
  std::snprintf(style, sizeof style, " style=\"font-size: %.2fpt\"", points);
  return style;
}

std::string Table(const ReportTable& table) {
  std::string html =
      "<table" + TableStyle(table) + ">\n" + Element("caption", table.Caption) + "\n<thead><tr>";
  for (size_t c = 0; c < table.Header.size(); ++c) {
    html += Element("th", table.Header[c], AlignClass(table, c) + " scope=\"col\"");
  }
  html += "</tr></thead>\n<tbody>\n";
  for (const std::vector<std::string>& row : table.Rows) {
    html += "<tr>";
    for (size_t c = 0; c < row.size(); ++c) html += Element("td", row[c], AlignClass(table, c));
    html += "</tr>\n";
  }
  return html + "</tbody>\n</table>\n";
}

std::string Header(const ReportDocument& d) {
  return "<header>\n" + Element("h1", d.Title) + "\n" +
         Element("p", d.Program + " " + d.Version + " \u00B7 fisierul de date: " + d.DataFile +
                          " \u00B7 rulat la " + d.RunTime) +
         "\n</header>\n";
}

std::string Blocks(const ReportDocument& d) {
  std::string html;
  int charts = 0;
  bool inCharts = false;
  for (const ReportBlock& block : d.Blocks) {
    const bool chart = block.Kind == ReportBlockKind::Chart;
    // Charts that follow each other share a row.
    if (chart != inCharts) html += chart ? "<div class=\"charts\">\n" : "</div>\n";
    inCharts = chart;
    switch (block.Kind) {
      case ReportBlockKind::Heading:
        html += Element("h2", block.Text) + "\n";
        break;
      case ReportBlockKind::Paragraph:
        html += Element("p", block.Text) + "\n";
        break;
      case ReportBlockKind::Warning:
        html += Element("p", block.Text, " class=\"warning\"") + "\n";
        break;
      case ReportBlockKind::Table:
        html += Table(block.Table);
        break;
      case ReportBlockKind::Chart:
        html +=
            "<figure>\n" + SvgChart(block.Chart, "plot" + std::to_string(++charts)) + "</figure>\n";
        break;
    }
  }
  return inCharts ? html + "</div>\n" : html;
}

}  // namespace

std::string HtmlReport(const ReportDocument& document) {
  return "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ro\">\n<head>\n"
         "<meta charset=\"utf-8\"/>\n" +
         Element("title", document.Title + " - " + document.DataFile) + "\n<style>" + kStyle +
         "</style>\n</head>\n<body>\n" + Header(document) + "<main>\n" + Blocks(document) +
         "</main>\n</body>\n</html>\n";
}

void WriteHtmlReport(const std::string& fileName, const ReportDocument& document) {
  TextFileWriter file(fileName);
  file.WriteText(HtmlReport(document));
  CloseTextFile(file);
}

std::optional<std::string> ReportNameProblem(const std::string& page, const std::string& dataFile,
                                             const std::vector<std::string>& runFiles) {
  namespace fs = std::filesystem;
  // A name as the file system resolves it; as given where it cannot.
  const auto resolved = [](const std::string& name) {
    std::error_code error;
    const fs::path path = fs::weakly_canonical(name, error);
    return error ? fs::path(name).lexically_normal() : path;
  };
  std::error_code error;
  if (dataFile != "-" &&
      (fs::equivalent(page, dataFile, error) || resolved(page) == resolved(dataFile))) {
    return "--report names the data file";
  }
  for (const std::string& file : runFiles) {
    if (resolved(page) == resolved(file)) return "--report names the report file " + file;
  }
  return std::nullopt;
}
