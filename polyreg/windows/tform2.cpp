// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/windows/tform2.h"

#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QShortcut>

#include "polyreg/core/messages.h"
#include "polyreg/windows/chartactions.h"
#include "toolkit/controls/accessibility.h"
#include "toolkit/controls/contrast.h"
#include "toolkit/controls/look.h"
#include "toolkit/controls/windowbuttons.h"
#include "toolkit/controls/windowfit.h"
#include "toolkit/prompts/guard.h"
#include "windowtexts/windowtexts.h"

TForm2::TForm2(Prompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
  setObjectName("Form2");
  setWindowTitle(QStringLiteral("Grafic rezultate"));
  // The window's outer size is 433 x 677: 414 for the chart, the buttons
  // and the frame of about 8 x 34, and below them the band's check box and
  // the chart of the residuals.
  surface_ = new ScrollingSurface(*this, {433 - 8, 677 - 34});
  SetButtonFaceBackground(*this);
  KeepDisabledTextReadable(*this);
  setFont(PixelFont(font(), 11, false, FormFontFamilies()));
  // Closing this window hides it; only the main window ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  PlaceOnScreen(*this, ScreenPlace::At({572, 128}));
}

// The controls and their charts are made when the window is first needed,
// not before the main window is first painted: most of the time the
// results window takes to make goes into laying out its two charts.
void TForm2::Build() {
  if (built_) return;
  built_ = true;
  ScrollingSurface* surface = surface_;
  Button2 = Place(new Button(QStringLiteral("&COPY"), surface), "Button2", 16, 16, 75, 25);
  Button3 = Place(new Button(QStringLiteral("ZOOM &IN"), surface), "Button3", 112, 16, 75, 25);
  // Pressed while dragging zooms.
  Button3->setCheckable(true);
  Button4 = Place(new Button(QStringLiteral("ZOOM &OUT"), surface), "Button4", 208, 16, 75, 25);
  // Right of "ZOOM OUT", its right edge in line with the chart's.
  Button5 =
      Place(new Button(QStringLiteral("&Salvare grafic..."), surface), "Button5", 304, 16, 105, 25);
  Chart2 = Place(NewChart(surface), "Chart2", 15, 56, 394, 273);
  Series2 = Chart2->AddPointSeries(QStringLiteral("Series2"), 2);
  Series3 = Chart2->AddLineSeries(QStringLiteral("Series3"));
  Series6 = Chart2->AddLineSeries(QStringLiteral("Series6"));
  Series7 = Chart2->AddLineSeries(QStringLiteral("Series7"));
  Series9 = Chart2->AddLineSeries(QStringLiteral("Series9"));
  Series9->Series()->setPen(QPen(Qt::darkRed, 1, Qt::DashLine));
  Series9->Series()->setName(QString::fromUtf8(kReportCurveName));
  Series3->Series()->setName(QString::fromUtf8(kExactCurveName));
  Series8 = Chart2->AddPointSeries(QStringLiteral("Series8"), 4);
  Series8->Series()->setColor(Qt::red);
  for (ChartSeries* edge : {Series6, Series7})
    edge->Series()->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  Button1 = Place(new Button(QStringLiteral("Inc&hidere grafic rezultate"), surface), "Button1", 16,
                  344, 393, 25);
  // Below the designed controls: the band's switch and the residuals.
  CheckBox1 = Place(new QCheckBox(QStringLiteral("&Banda de incredere 95 %"), surface), "CheckBox1",
                    16, 380, 200, 17);
  // The residual chart is copied and saved by buttons of its own.
  Button6 = Place(new Button(QStringLiteral("Copi&ere"), surface), "Button6", 228, 377, 75, 22);
  Button7 = Place(new Button(QStringLiteral("Sal&vare..."), surface), "Button7", 314, 377, 95, 22);
  Chart3 = Place(NewChart(surface), "Chart3", 15, 402, 394, 230);
  Chart3->chart()->setTitle(QStringLiteral("Reziduuri"));
  Chart3->setAccessibleName(QStringLiteral("Reziduuri"));
  Series4 = Chart3->AddPointSeries(QStringLiteral("Series4"), 2);
  Series5 = Chart3->AddLineSeries(QStringLiteral("Series5"));
  // Under the main chart, on the same x scale.
  Chart3->FollowXRangeOf(*Chart2);
  CheckBox1->setCursor(Qt::PointingHandCursor);

  ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm2::Button1Click, prompts_);
  ConnectGuarded(Button2, &QPushButton::clicked, this, &TForm2::Button2Click, prompts_);
  ConnectGuarded(Button3, &QPushButton::clicked, this, &TForm2::Button3Click, prompts_);
  ConnectGuarded(Button4, &QPushButton::clicked, this, &TForm2::Button4Click, prompts_);
  ConnectGuarded(Button5, &QPushButton::clicked, this, &TForm2::Button5Click, prompts_);
  ConnectGuarded(CheckBox1, &QCheckBox::clicked, this, &TForm2::CheckBox1Click, prompts_);
  ConnectGuarded(Button6, &QPushButton::clicked, this, &TForm2::Button6Click, prompts_);
  ConnectGuarded(Button7, &QPushButton::clicked, this, &TForm2::Button7Click, prompts_);
  ConnectGuarded(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                 &TForm2::Button1Click, prompts_);
  NameAfterCaptions(*this);
  KeepFocusFrameShown(*this);
  ChainTabOrder({Button2, Button3, Button4, Button5, Button1, CheckBox1, Button6, Button7});
  // A larger window gives its room to the main chart.
  surface->Let(*Chart2, Follow::GrowRight | Follow::GrowDown);
  surface->Let(*Button1, Follow::GrowRight | Follow::ShiftDown);
  surface->Let(*CheckBox1, Follow::ShiftDown);
  surface->Let(*Button6, Follow::ShiftRight | Follow::ShiftDown);
  surface->Let(*Button7, Follow::ShiftRight | Follow::ShiftDown);
  surface->Let(*Chart3, Follow::GrowRight | Follow::ShiftDown);
}

void TForm2::setVisible(bool visible) {
  if (visible) Build();
  QWidget::setVisible(visible);
}

void TForm2::ShowResults(const PointArray& x, const PointArray& y, int count,
                         const PointArray& curveX, const PointArray& curveY, int samples) {
  Build();
  // The axes scaled once, for both series, also when a value stops the
  // filling.
  const ChartView::ScaleOnce once(*Chart2);
  // Clear both series; a value that stops the filling leaves the curve out.
  Series3->Clear();
  Series6->Clear();
  Series7->Clear();
  // Add the measured points, then the curve; each new series shows all
  // points, the zoom undone.
  FillSeries(*Series2, x, y, count);
  FillSeries(*Series3, curveX, curveY, samples);
  FillReportCurve();
  if (CheckBox1->isChecked()) FillBand();
  SetCloseBoxOnly(*this);
  // A minimised window comes back, so that the new chart is seen.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TForm2::SetConfidenceBand(const PointArray& bandX, const PointArray& lower,
                               const PointArray& upper, int samples) {
  bandX_ = bandX;
  bandLower_ = lower;
  bandUpper_ = upper;
  bandSamples_ = samples;
}

void TForm2::SetReportCurve(const PointArray& x, const PointArray& y, int samples) {
  reportCurveX_ = x;
  reportCurveY_ = y;
  reportCurveSamples_ = samples;
}

// The report's curve, when the fitted one is the exact fit: thinner beside
// it, and the legend names the two.
void TForm2::FillReportCurve() {
  const bool both = reportCurveSamples_ > 0;
  Series3->Series()->setPen(QPen(Qt::black, both ? 2 : 1));
  FillSeries(*Series9, reportCurveX_, reportCurveY_, reportCurveSamples_);
  QLegend* legend = Chart2->chart()->legend();
  for (QLegendMarker* marker : legend->markers()) {
    marker->setVisible(marker->series() == Series3->Series() ||
                       marker->series() == Series9->Series());
  }
  legend->setVisible(both);
}

void TForm2::ShowResiduals(const PointArray& x, const PointArray& residuals, int count) {
  Build();
  const ChartView::ScaleOnce once(*Chart3);
  Series5->Clear();
  FillSeries(*Series4, x, residuals, count);
  // The points are kept in increasing x: the line runs from first to last.
  const QList<QPointF> points = Series4->Points();
  if (!points.isEmpty()) Series5->SetPoints({{points.front().x(), 0}, {points.back().x(), 0}});
}

void TForm2::ClearResults() {
  bandSamples_ = 0;
  reportCurveSamples_ = 0;
  if (!built_) return;
  const ChartView::ScaleOnce once(*Chart2);
  const ChartView::ScaleOnce onceResiduals(*Chart3);
  for (ChartSeries* series :
       {Series2, Series3, Series6, Series7, Series8, Series9, Series4, Series5})
    series->Clear();
  Chart2->chart()->legend()->hide();
}

void TForm2::ShowPredictionMarks(const QList<QPointF>& marks) {
  if (!built_ && marks.isEmpty()) return;
  Build();
  const ChartView::ScaleOnce once(*Chart2);
  Series8->SetPoints(marks);
}

// The band's edges from the last run's band; a value that stops the
// filling leaves the upper edge out.
void TForm2::FillBand() {
  Series7->Clear();
  FillSeries(*Series6, bandX_, bandLower_, bandSamples_);
  FillSeries(*Series7, bandX_, bandUpper_, bandSamples_);
}

// "Banda de incredere 95 %": the band drawn or taken away.
void TForm2::CheckBox1Click() {
  const ChartView::ScaleOnce once(*Chart2);
  if (CheckBox1->isChecked()) {
    FillBand();
  } else {
    Series6->Clear();
    Series7->Clear();
  }
}

// "Inchidere grafic rezultate": hidden, content kept for the next showing.
void TForm2::Button1Click() {
  close();
}

// "COPY"
void TForm2::Button2Click() {
  CopyChart(prompts_, *Chart2, kChartSaveTexts);
}

// "ZOOM IN": stays pressed while dragging zooms, a second click included.
void TForm2::Button3Click() {
  Chart2->SetZooming(true);
  Chart3->SetZooming(true);
  Button3->setChecked(true);
}

// "ZOOM OUT"
void TForm2::Button4Click() {
  Chart2->ZoomOut();
  Chart3->ZoomOut();
  Button3->setChecked(false);
}

// "Salvare grafic..."
void TForm2::Button5Click() {
  SaveChartAs(prompts_, *Chart2, kChartSaveTexts);
}

// "Copiere": the residual chart, as "COPY" copies the main one
void TForm2::Button6Click() {
  CopyChart(prompts_, *Chart3, kChartSaveTexts);
}

// "Salvare...": the residual chart, as "Salvare grafic..." saves the main one
void TForm2::Button7Click() {
  SaveChartAs(prompts_, *Chart3, kChartSaveTexts);
}
