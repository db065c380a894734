// multireg: the multiple regression window.
#include <QApplication>
#include <clocale>
#include <cstdio>

#include "commandline.h"
#include "displaycheck.h"
#include "fileopen.h"
#include "multireg/core/multistate.h"
#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"
#include "qtprompts.h"
#include "qttranslation.h"

namespace {

const WindowProgram kProgram{
    "multireg",
    "Fits a linear function of up to 20 inputs to one column of a measurement table, in a "
    "window.",
    "Without a display, regfit runs the same fit: regfit multi --output K --inputs I1,... FILE"};

}  // namespace

int main(int argc, char** argv) {
  const CommandLine command = ReadCommandLine(ArgumentsOf(argc, argv), kProgram);
  if (std::optional<int> status = AnswerCommandLine(command, kProgram)) return *status;
  if (!CanOpenWindows()) {
    std::fputs(
        "multireg needs a desktop to open its window (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set).\n"
        "Without one, regfit runs the same computation on the command line:\n"
        "  regfit multi --output K --inputs I1,I2,... FILE\n",
        stderr);
    return 1;
  }
  IgnoreFileSizeSignal();  // a report past the file-size limit is a write error
  QApplication app(argc, argv);
  // Qt takes the C locale from the environment; the core's number texts
  // must not depend on it.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("multireg");
  InstallRomanianQtTexts();
  QtPrompts prompts(kProgramTitle);
  static MultiState state;
  TForm1 form1(prompts, state);
  form1.show();
  OpenAtStart(form1, command);
  return app.exec();
}
