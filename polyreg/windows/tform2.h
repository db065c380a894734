// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: the measured points and the fitted curve of the last
// regression run, with copy, save and zoom buttons, the confidence band of
// the fit on request, and the residuals in a smaller chart below. Created
// hidden, its controls made when it is first shown or given results; each
// run shows it; Escape closes it.
#pragma once

#include <QCheckBox>
#include <QWidget>

#include "polyreg/core/polystate.h"
#include "toolkit/chart/chartview.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/windowfit.h"
#include "toolkit/prompts/prompts.h"

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(Prompts& prompts, QWidget* parent = nullptr);

  // The end of a regression run: the measured points (x, y)[1 .. count]
  // and the fitted curve (curveX, curveY)[1 .. samples] drawn anew, the
  // zoom undone (zooming stays on if it was), and the window shown in
  // front with only the close box in its title bar.
  void ShowResults(const PointArray& x, const PointArray& y, int count, const PointArray& curveX,
                   const PointArray& curveY, int samples);
  // Shown with the next ShowResults: the confidence band (bandX, lower,
  // upper)[1 .. samples] of the curve, drawn while CheckBox1 is ticked.
  void SetConfidenceBand(const PointArray& bandX, const PointArray& lower, const PointArray& upper,
                         int samples);
  // Shown with the next ShowResults: the report's own curve (x, y)[1 ..
  // samples], drawn thinner beside the fitted curve, which is then the
  // exact one, with a legend naming both; 0 samples for none, where the
  // fitted curve is the report's.
  void SetReportCurve(const PointArray& x, const PointArray& y, int samples);
  // The residuals (x, residuals)[1 .. count] against x, with the zero line
  // across their x range, the residual chart's zoom undone.
  void ShowResiduals(const PointArray& x, const PointArray& residuals, int count);
  // The points of the prediction page as marks, replacing the earlier
  // ones; none takes them away.
  void ShowPredictionMarks(const QList<QPointF>& marks);
  // All series emptied, as a new or refused data file leaves them; the
  // window stays open or closed as it was.
  void ClearResults();
  void setVisible(bool visible) override;

  Button* Button2 = nullptr;  // "COPY"
  Button* Button3 = nullptr;  // "ZOOM IN"
  Button* Button4 = nullptr;  // "ZOOM OUT"
  Button* Button5 = nullptr;  // "Salvare grafic..."
  ChartView* Chart2 = nullptr;
  ChartSeries* Series2 = nullptr;  // the measured points
  ChartSeries* Series3 = nullptr;  // the fitted curve
  ChartSeries* Series6 = nullptr;  // the lower edge of the confidence band
  ChartSeries* Series7 = nullptr;  // its upper edge
  ChartSeries* Series8 = nullptr;  // the marks of the prediction page
  ChartSeries* Series9 = nullptr;  // the report's curve beside the exact one
  QCheckBox* CheckBox1 = nullptr;  // "Banda de incredere 95 %"
  ChartView* Chart3 = nullptr;     // the residuals
  ChartSeries* Series4 = nullptr;  // the residuals of the points
  ChartSeries* Series5 = nullptr;  // the zero line
  Button* Button6 = nullptr;       // "Copiere": copies the residual chart
  Button* Button7 = nullptr;       // "Salvare...": saves the residual chart
  Button* Button1 = nullptr;       // "Inchidere grafic rezultate"

 private:
  void Build();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void CheckBox1Click();
  void Button6Click();
  void Button7Click();
  void FillBand();
  void FillReportCurve();

  Prompts& prompts_;
  ScrollingSurface* surface_;
  bool built_ = false;
  PointArray bandX_;
  PointArray bandLower_;
  PointArray bandUpper_;
  int bandSamples_ = 0;
  PointArray reportCurveX_;
  PointArray reportCurveY_;
  int reportCurveSamples_ = 0;
};
