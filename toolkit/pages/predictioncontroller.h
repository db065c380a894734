// SPDX-License-Identifier: GPL-3.0-or-later
// What the prediction page does, the same in both windows. Calcul reads
// the rows of the values box and shows what the last run's fit answers for
// them, or sends the user to the run first. A refused Calcul leaves no
// table of other values, and a new direction, fit or file leaves no stale
// results, nor stale marks on the results chart. The programs differ only
// in what they give it: the page's options and texts, and their own
// reading of the fit (a PredictionSource).
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/predict/predictioninput.h"
#include "shared/present/texttable.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/pages/predictionpage.h"
#include "toolkit/prompts/prompts.h"

// What a Calcul asks of the fit.
struct PredictionRequest {
  bool Inverse = false;    // x read back from measured y
  int32_t Replicates = 1;  // the readings averaged in each y
};

// The fit's answer for the rows of values.
struct PredictionAnswer {
  std::vector<std::string> Lines;  // under the lines of the intervals
  TextTable Table;
  QList<QPointF> Marks;  // for the results chart, where the page has them
};

// One program's reading of the fit of a run.
class PredictionSource {
 public:
  virtual ~PredictionSource() = default;
  virtual const FitGoodness& Fit() const = 0;
  // How many numbers each row of values holds.
  virtual int32_t RowWidth() const = 0;
  // What the page shows of the fit until a Calcul answers: before the
  // first one and after a refused one.
  virtual std::vector<std::string> WaitingLines() const = 0;
  virtual PredictionAnswer Answer(const ValueRows& values, PredictionRequest request,
                                  char decimalSeparator) const = 0;
};

struct PredictionTexts {
  PredictionPageTexts page;    // both windows'
  const char* forwardCaption;  // over the values box, with its Alt letter
  const char* inverseCaption;  // the same for measured y; with the inverse direction only
  const char* noFitMessage;    // a Calcul before the first run
};

class PredictionController : public QObject {
  Q_OBJECT
 public:
  // The page goes at the end of the pages.
  PredictionController(PageControl& pages, Prompts& prompts, PredictionPage::Options options,
                       PredictionTexts texts);

  PredictionPage* Page() const { return page_; }
  // The fit of a run, answering until the next run or file.
  void SetSource(std::unique_ptr<PredictionSource> source);
  // No fit: the page as before the first run.
  void Clear();

 signals:
  // The marks the results chart shows: the last Calcul's while the page's
  // switch is on, none otherwise.
  void MarksShown(const QList<QPointF>& marks);

 private:
  void Compute();
  void DirectionChanged();
  void ShowWaiting();
  void ForgetMarks();
  void ShowMarks();

  Prompts& prompts_;
  PredictionTexts texts_;
  PredictionPage* page_;
  std::unique_ptr<PredictionSource> source_;
  QList<QPointF> marks_;
};
