// SPDX-License-Identifier: GPL-3.0-or-later
// The window under test, for the tests of what both windows do alike. Each
// such test in this folder is one source with one table of cases, built
// once for polyreg and once for multireg with that window's adapter
// (testedwindow.cpp in tests/polyreg_windows and tests/multireg_windows),
// which drives the window through its own fixture. A case that only one
// window has names its program; every other case runs on both.
#pragma once

#include <QStringList>
#include <QtTest>
#include <memory>
#include <string>

#include "tests/support/fakeprompts.h"
#include "tests/support/windowfolder.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/editbox.h"
#include "toolkit/controls/reportbox.h"
#include "toolkit/controls/statspanel.h"
#include "toolkit/report/reportactions.h"
#include "toolkit/window/datafileopener.h"
#include "toolkit/window/recentfilesbutton.h"

enum class Program { Polyreg, Multireg };

// The controls both windows have, of the same class and name.
struct SharedControls {
  QWidget* Form;
  EditBox* Edit1;         // the data file's path
  ReportBox* ReportText;  // the report file: polyreg's RichEdit2, multireg's RichEdit1
  Button* ImportButton;
  Button* PdfButton;
  Button* PrintButton;
  RecentFilesButton* RecentButton;
  DataFileOpener* Opener;
  ReportActions* Reports;
  StatsPanel* StatsPage;
};

class TestedWindow : public SharedControls {
 public:
  TestedWindow(FakePrompts& prompts, const WindowFolder& folder, const SharedControls& controls)
      : SharedControls(controls), prompts(prompts), folder(folder) {}
  virtual ~TestedWindow() = default;
  TestedWindow(const TestedWindow&) = delete;
  TestedWindow& operator=(const TestedWindow&) = delete;

  // The data file chosen in the dialog.
  virtual void Open(const QString& path) = 0;
  // The fit asked for as a user asks for it, each step where the window
  // offers it, up to the run: polyreg's degree (the one item) typed key by
  // key; multireg's output index (the first item) and the number of inputs
  // confirmed by Enter, the inputs (the rest) typed, "Validare intrari".
  virtual void Select(const QStringList& request) = 0;
  // The same, then the run where it is offered: polyreg's "OK", multireg's
  // "Buton de calcul" on its page.
  virtual void Fit(const QStringList& request) = 0;
  // What the state holds, and the data file it names: polyreg's "N
  // points", multireg's "N rows of P parameters".
  virtual QString Loaded() const = 0;
  virtual std::string DataFileName() const = 0;
  // What a user sees of the data page and of the last fit, and every box
  // shown, in lines.
  virtual QStringList Shown() const = 0;

  // A file of the bytes exactly as given in the test's folder; returns
  // its full path.
  QString Write(const QString& name, const QByteArray& bytes) const {
    return folder.Write(name, bytes);
  }
  template <class Control = QWidget>
  Control* Get(const QString& name) const {
    auto* control = Form->findChild<Control*>(name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
  }

  FakePrompts& prompts;
  const WindowFolder& folder;
};

// The program whose window this build of the test drives.
Program TestedProgram();
// A small data file of the program's, and a fit that it takes: polyreg's
// five points at degree 2, multireg's table of six rows of three inputs
// and an output (column 4), its column 5 holding a zero.
QByteArray SmallData();
QStringList SmallFit();
// The names of the report pair that a fit writes into the data file's
// folder.
QString ReportFileName();
QString TableFileName();
// A fresh window of it on a fresh state, shown, in a fresh folder that is
// the current folder.
std::unique_ptr<TestedWindow> NewTestedWindow();

// The value for the program under test: polyreg's or multireg's.
template <class T>
T ForTested(const T& polyreg, const T& multireg) {
  return TestedProgram() == Program::Polyreg ? polyreg : multireg;
}

// The program's own name, for the rows of one program only.
inline const char* ProgramName(Program program) {
  return program == Program::Polyreg ? "polyreg" : "multireg";
}
