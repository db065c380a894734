// SPDX-License-Identifier: GPL-3.0-or-later
// What the diagnostics page does, the same in both windows: after each
// run it shows how every observation bears on the fit and the tests of its
// residuals (DiagnosticsPage), and it copies the table as tab-separated
// text and each chart to the clipboard or a file; a new file or run leaves
// none of an old fit. The programs differ only in what they give it: the
// page's room, its text before a run, the charts they show and the lines
// they put first.
#pragma once

#include <QObject>
#include <QSize>
#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "toolkit/chart/chartsave.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/pages/diagnosticspage.h"
#include "toolkit/prompts/prompts.h"

// The texts of the page that both windows show.
struct DiagnosticsTexts {
  const char* tab;
  const char* name;  // the page's name for screen readers
  DiagnosticsPageTexts page;
  ChartSaveTexts charts;  // of a chart's copy and save
};

class DiagnosticsController : public QObject {
  Q_OBJECT
 public:
  struct Options {
    QSize area;             // the page's room inside the page control
    const char* emptyText;  // before a run
    bool observedChart;     // observed against fitted after the four charts
  };
  // The page goes at the end of the pages.
  DiagnosticsController(PageControl& pages, Prompts& prompts, Options options,
                        const DiagnosticsTexts& texts);

  // The page of the page control, and the diagnostics on it.
  QWidget* Sheet() const { return sheet_; }
  DiagnosticsPage* Page() const { return page_; }
  // The fit's diagnostics, under the lines given.
  void Show(const FitGoodness& fit, std::vector<std::string> lines = {});

 private:
  Prompts& prompts_;
  ChartSaveTexts chartTexts_;
  bool observedChart_;
  QWidget* sheet_;
  DiagnosticsPage* page_;
};
