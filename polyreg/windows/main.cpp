// polyreg: polynomial regression of a file of (x, y) points, in a window.
#include <QApplication>
#include <clocale>
#include <cstdio>

#include "commandline.h"
#include "displaycheck.h"
#include "fileopen.h"
#include "polyreg/core/polystate.h"
#include "polyreg/windows/tform1.h"
#include "polyreg/windows/tform2.h"
#include "polyreg/windows/windowmessages.h"
#include "qtprompts.h"
#include "qttranslation.h"

namespace {

const WindowProgram kProgram{
    "polyreg", "Fits a polynomial of degree 1 to 5 to a file of (x, y) points, in a window.",
    "Without a display, regfit runs the same fit: regfit poly --degree M FILE"};

}  // namespace

int main(int argc, char* argv[]) {
  const CommandLine command = ReadCommandLine(ArgumentsOf(argc, argv), kProgram);
  if (std::optional<int> status = AnswerCommandLine(command, kProgram)) return *status;
  if (!CanOpenWindows()) {
    std::fputs(
        "polyreg needs a desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are not "
        "set).\n"
        "Without a window, the same regression runs on the command line:\n"
        "  regfit poly --degree M FILE      (./run regfit --help)\n",
        stderr);
    return 1;
  }
  IgnoreFileSizeSignal();  // a report past the file-size limit is a write error
  QApplication app(argc, argv);
  // Qt takes the C locale from the environment; the core's number texts
  // must not depend on it.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("polyreg");
  InstallRomanianQtTexts();
  QtPrompts prompts(kProgramTitle);
  PolyState state;
  TForm2 form2(prompts);
  TForm1 form1(prompts, state, form2);
  form1.show();
  OpenAtStart(form1, command);
  return app.exec();
}
