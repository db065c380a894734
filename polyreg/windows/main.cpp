// SPDX-License-Identifier: GPL-3.0-or-later
// polyreg: polynomial regression of a file of (x, y) points, in a window.
#include <QApplication>

#include "polyreg/core/polystate.h"
#include "polyreg/windows/tform1.h"
#include "polyreg/windows/tform2.h"
#include "polyreg/windows/windowmessages.h"
#include "toolkit/prompts/qtprompts.h"
#include "toolkit/window/windowprogram.h"

namespace {

const WindowProgram kProgram{
    QStringLiteral("polyreg"),
    QStringLiteral("Fits a polynomial of degree 1 to 5 to a file of (x, y) points, in a window."),
    QStringLiteral("Without a display, regfit runs the same fit: regfit poly --degree M FILE"),
    kConsoleTexts, kUnusableSettingsWarning};

}  // namespace

int main(int argc, char* argv[]) {
  return RunWindowProgram(argc, argv, kProgram, [](const CommandLine& command) {
    QtPrompts prompts(QString::fromUtf8(kProgramTitle), kPromptTexts);
    static PolyState state;
    TForm2 form2(prompts);
    TForm1 form1(prompts, state, form2);
    form1.show();
    form1.Opener->OpenAtStart(command);
    return QApplication::exec();
  });
}
