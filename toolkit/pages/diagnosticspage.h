// SPDX-License-Identifier: GPL-3.0-or-later
// A scrolling page of lines about the fit, diagnostic charts (two a row,
// each with its copy and save buttons) and a table with one row per
// observation. Clicking a point selects its row in the table; selecting a
// row (by mouse or keys) marks its point in every chart in red and larger,
// and a line under the charts names the row's values. Flagged rows of the
// table are tinted as well as marked in their own column. The window
// decides where copies go and how charts are saved.
#pragma once

#include <QLabel>
#include <QList>
#include <vector>

#include "shared/diagnose/diagnosticcharts.h"
#include "toolkit/chart/chartview.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/statspanel.h"

// The page's own texts.
struct DiagnosticsPageTexts {
  const char* noSelection;  // the line under the charts while no row is selected
  const char* copy;         // each chart's buttons
  const char* copyName;     // before the chart's title: the copy button's name
  const char* save;
  const char* saveName;
  const char* selected;  // before the selected row's values
};

class DiagnosticsPage : public StatsPanel {
  Q_OBJECT
 public:
  DiagnosticsPage(const QString& emptyText, const DiagnosticsPageTexts& texts,
                  QWidget* parent = nullptr);

  // Replaces what the page showed; flagged[i] for the table's row i + 1.
  void Show(const std::vector<DiagnosticChart>& charts, const std::vector<std::string>& lines,
            const TextTable& table, const std::vector<bool>& flagged);
  // Everything removed; the empty text shown.
  void Clear();

  const QList<ChartView*>& Charts() const { return charts_; }
  const QList<Button*>& CopyButtons() const { return copyButtons_; }
  const QList<Button*>& SaveButtons() const { return saveButtons_; }
  TextGrid* Table() const { return table_; }
  // The observation (from 1) whose row is selected, or 0.
  int SelectedObservation() const { return selected_; }
  void SelectObservation(int row);
  // The observation of the chart's point nearest to the place (in the
  // chart's viewport pixels), within a few pixels; 0 for none.
  int ObservationAt(const ChartView& chart, QPoint place) const;

 signals:
  void CopyChartAsked(ChartView* chart);
  void SaveChartAsked(ChartView* chart);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Plot {
    ChartView* chart;
    ChartSeries* points;
    ChartSeries* mark;
    // The observation of each drawn point, in the order the series keeps.
    std::vector<int> rows;
    std::vector<DiagnosticPoint> source;
  };
  QWidget* NewChartGrid(const std::vector<DiagnosticChart>& charts);
  QWidget* NewChartCell(const DiagnosticChart& chart, int number, QWidget* parent);
  void TintFlagged(const std::vector<bool>& flagged);
  void TableRowChosen();
  void MarkObservation(int row);

  void FitChartsToView();

  DiagnosticsPageTexts texts_;
  std::vector<Plot> plots_;
  QWidget* chartGrid_ = nullptr;
  QList<ChartView*> charts_;
  QList<Button*> copyButtons_;
  QList<Button*> saveButtons_;
  TextGrid* table_ = nullptr;
  QLabel* selectionLine_ = nullptr;
  int selected_ = 0;
};
