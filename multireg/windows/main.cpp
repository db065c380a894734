// multireg: the multiple regression window.
#include <QApplication>
#include <cstdio>

#include "multireg/core/multistate.h"
#include "multireg/windows/tform1.h"
#include "qtprompts.h"

namespace {

constexpr const char* kTitle = "Program pentru analiza de regresie multipla";

// Without a chosen platform, the window needs an X11 or Wayland display;
// without one Qt would abort with a message about its plugins.
bool HasDesktop() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDesktop()) {
    std::fputs(
        "multireg needs a desktop to open its window (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set).\n"
        "Without one, regfit runs the same computation on the command line:\n"
        "  regfit multi --output K --inputs I1,I2,... FILE\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("multireg"));
  app.setApplicationDisplayName(QString::fromLatin1(kTitle));
  QtPrompts prompts(QString::fromLatin1(kTitle));
  static MultiState state;
  TForm1 Form1(prompts, state);
  Form1.show();
  return app.exec();
}
