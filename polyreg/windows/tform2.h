// The results window: the measured points and the fitted curve of the last
// regression run, with copy and zoom buttons. Created hidden; each run
// shows it.
#pragma once

#include <QWidget>

#include "button.h"
#include "chartview.h"
#include "prompts.h"

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(Prompts& prompts, QWidget* parent = nullptr);

  Button* Button2;  // "COPY"
  Button* Button3;  // "ZOOM IN"
  Button* Button4;  // "ZOOM OUT"
  ChartView* Chart2;
  ChartSeries* Series2;  // the measured points
  ChartSeries* Series3;  // the fitted curve
  Button* Button1;       // "Inchidere grafic rezultate"

 private:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

  Prompts& prompts_;
};
