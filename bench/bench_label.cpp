// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor of the window timings: the least a Qt Widgets window costs to
// start and show itself, one label in a window of the programs' size.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Program de regresie polinomiala");
  label.setWindowTitle("bench_label");
  label.resize(900, 640);
  label.show();
  return app.exec();
}
