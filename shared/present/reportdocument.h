// SPDX-License-Identifier: GPL-3.0-or-later
// A report of one regression run to hand in or file: what the window shows
// after the run, as plain content that every front end lays out in its own
// medium (regfit's HTML page, the windows' PDF and printout).
//
// Every text in it is final, in UTF-8: numbers are already formatted by the
// functions the windows use, with the decimal separator the builder was
// given, and messages are the windows' own, word for word. A renderer only
// places the blocks in order, escapes the texts for its medium and draws
// the charts from their data; it formats, rounds and reorders nothing.
//
// The builders are PolyReport (polyreg/core/polyreport.h) and MultiReport
// (multireg/core/multireport.h).
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "shared/diagnose/diagnosticcharts.h"
#include "shared/present/texttable.h"

// How the cells of a table column sit: numbers right, words left.
enum class ReportAlign { Left, Right };

struct ReportTable {
  std::string Caption;              // above the table
  std::vector<std::string> Header;  // one per column
  std::vector<ReportAlign> Align;   // one per column
  // Each row has one cell per column; "-" stands for a value the data
  // leave undefined, an empty cell for one that has no meaning there.
  std::vector<std::vector<std::string>> Rows;
};

enum class ReportSeriesKind {
  Points,      // a marker at each point, unjoined
  Line,        // the points joined in order, solid
  DashedLine,  // the same, dashed: a reference line, a curve drawn beside
               // the main one, a contour of Cook's distance
  BandEdge,    // one edge of a confidence band; the band's two edges come
               // as two consecutive series, lower then upper, at the same x
};

struct ReportSeries {
  // Named in the chart's legend when not empty.
  std::string Name;
  ReportSeriesKind Kind = ReportSeriesKind::Points;
  // Finite values only; a line's points in the order they are joined.
  std::vector<ChartPoint> Points;
};

// A chart as data, drawn as vectors: the axes span every series' points.
struct ReportChart {
  std::string Title;
  std::string XTitle;
  std::string YTitle;
  // Drawn in order, each over the ones before it.
  std::vector<ReportSeries> Series;
};

enum class ReportBlockKind {
  Heading,    // Text: the title of the section that follows
  Paragraph,  // Text: one line as the window shows it
  Warning,    // Text: a paragraph the window shows as a warning; stands out
  Table,      // Table
  Chart,      // Chart
};

// One piece of the report; only the members its kind names are filled.
struct ReportBlock {
  ReportBlockKind Kind = ReportBlockKind::Paragraph;
  std::string Text;
  ReportTable Table;
  ReportChart Chart;
};

struct ReportDocument {
  std::string Program;              // "polyreg", "multireg"
  std::string Title;                // the program's title, as its message boxes have it
  std::string Version;              // the programs' version
  std::string DataFile;             // the data file's name, without its folder
  std::string RunTime;              // the date and time of the run, ReportTimeText
  std::vector<ReportBlock> Blocks;  // in the order they are shown

  void AddHeading(const std::string& text);
  void AddParagraph(const std::string& text);
  void AddWarning(const std::string& text);
  void AddTable(const ReportTable& table);
  void AddChart(const ReportChart& chart);
};

// The table as a page shows it, each column aligned by its cells: right
// when every cell that is not empty is a number (or "-"), else left.
ReportTable ReportTableOf(const TextTable& table);

// A diagnostic chart with its axes named: its points, then its lines
// (dashed or solid as the chart draws them).
ReportChart ReportChartOf(const DiagnosticChart& chart, const std::string& xTitle,
                          const std::string& yTitle);

// The local date and time as the header shows it: "30.12.2026 14:05".
std::string ReportTimeText(std::time_t when);

// The last component of a path, as the header names the data file;
// "-" (standard input) stays "-".
std::string ReportFileName(const std::string& path);

// Where a report's run came from, as its front end knows it.
struct ReportOrigin {
  std::string DataFile;  // the data file as the user named it
  std::time_t RunTime = 0;
  std::vector<std::string> LoadWarnings;  // the data file's load warnings
};

// The header of a program's report (program, title, version, the data
// file by ReportFileName, the run time by ReportTimeText), with the load
// warnings first, one Warning each.
ReportDocument StartReport(const std::string& program, const std::string& title,
                           const ReportOrigin& origin);
