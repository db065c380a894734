// The results window: the measured points and the fitted curve of the last
// regression run, with copy, save and zoom buttons. Created hidden; each
// run shows it; Escape closes it.
#pragma once

#include <QWidget>

#include "button.h"
#include "chartview.h"
#include "polyreg/core/polystate.h"
#include "prompts.h"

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
  // Both series emptied, as a new or refused data file leaves them; the
  // window stays open or closed as it was.
  void ClearResults();

  Button* Button2;  // "COPY"
  Button* Button3;  // "ZOOM IN"
  Button* Button4;  // "ZOOM OUT"
  Button* Button5;  // "Salvare grafic..."
  ChartView* Chart2;
  ChartSeries* Series2;  // the measured points
  ChartSeries* Series3;  // the fitted curve
  Button* Button1;       // "Inchidere grafic rezultate"

 private:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

  Prompts& prompts_;
};
