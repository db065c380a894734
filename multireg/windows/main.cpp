// SPDX-License-Identifier: GPL-3.0-or-later
// multireg: the multiple regression window.
#include <QApplication>

#include "multireg/core/multistate.h"
#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"
#include "toolkit/prompts/qtprompts.h"
#include "toolkit/window/windowprogram.h"

namespace {

const WindowProgram kProgram{
    QStringLiteral("multireg"),
    QStringLiteral(
        "Fits a linear function of up to 20 inputs to one column of a measurement table, in a "
        "window."),
    QStringLiteral("Without a display, regfit runs the same fit: regfit multi --output K --inputs "
                   "I1,... FILE"),
    kConsoleTexts, kUnusableSettingsWarning};

}  // namespace

int main(int argc, char* argv[]) {
  return RunWindowProgram(argc, argv, kProgram, [](const CommandLine& command) {
    QtPrompts prompts(QString::fromUtf8(kProgramTitle), kPromptTexts);
    static MultiState state;
    TForm1 form1(prompts, state);
    form1.show();
    form1.Opener->OpenAtStart(command);
    return QApplication::exec();
  });
}
