// SPDX-License-Identifier: GPL-3.0-or-later
// multireg's window for the tests both windows share (tests/windows), on
// the fixture of multireg's own tests.
#include "tests/windows/testedwindow.h"

#include "multireg/core/fitmultiple.h"
#include "tests/multireg_windows/windowfixture.h"

namespace {

// Window stands first among the bases because bases are built in that order: its prompts, folder
// and form must exist before they are handed to TestedWindow's constructor.
class MultiregWindow : private Window, public TestedWindow {
 public:
  MultiregWindow()
      : TestedWindow(Window::prompts, Window::folder,
                     {form.get(), form->Edit1, form->RichEdit1, form->ImportButton, form->PdfButton,
                      form->PrintButton, form->RecentButton, form->Opener, form->Reports,
                      form->StatsPage}) {}

  void Open(const QString& path) override { Choose(path); }
  // The request is the output followed by the inputs: {"4", "1", "2", "3"} types 4 as output, 3 as
  // count and 1, 2, 3 in the editors. Each step runs only if its control is available by then, so
  // a refused step leaves the later ones undone instead of forcing them.
  void Select(const QStringList& request) override {
    const QStringList inputs = request.mid(1);
    if (Box("Edit4")->isVisible()) {
      Type("Edit4", request.value(0));
      Enter("Edit4");
    }
    if (Box("Edit5")->isVisible()) {
      Type("Edit5", QString::number(inputs.size()));
      Enter("Edit5");
    }
    if (Editor(1)->isVisible()) FillEditors(inputs);
    if (Btn("Button6")->isEnabled()) Click("Button6");
  }
  void Fit(const QStringList& request) override {
    Select(request);
    Window::Get<PageControl>("PageControl1")->ShowPage(Window::Get("TabSheet2"));
    // A selection that did not validate leaves the button disabled; Fit then returns without
    // computing.
    if (Btn("Button3")->isEnabled()) Click("Button3");
  }
  QString Loaded() const override {
    return QString("%1 rows of %2 parameters").arg(state->RowCount).arg(state->ParamCount);
  }
  std::string DataFileName() const override { return state->DataFileName; }
  // A snapshot to compare as a whole: folder, data, boxes, lock, reports and lastly the prompts in
  // the order they appeared.
  QStringList Shown() const override {
    QStringList shown{QDir::currentPath(), QString::fromStdString(state->DataFileName),
                      QString::number(state->ParamCount)};
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit26", "Edit27"})
      shown << Box(name)->text() + (Box(name)->isHidden() ? " hidden" : "");
    shown << (Editor(1)->isHidden() ? "editors hidden" : "editors shown");
    shown << (Window::Get("TabSheet2")->isEnabled() ? "computation enabled" : "computation locked");
    shown << Window::Get<ReportBox>("RichEdit1")->toPlainText()
          << Window::Get<QPlainTextEdit>("StatsLine")->toPlainText();
    for (const FakePrompts::Box& box : Window::prompts.boxes)
      shown << (box.isError ? "error: " : "message: ") + box.text;
    return shown;
  }
};

}  // namespace

Program TestedProgram() {
  return Program::Multireg;
}

QByteArray SmallData() {
  return kProcessTable;
}

// In the order Select() reads: output 4, then inputs 1 to 3 of SmallData().
QStringList SmallFit() {
  return {"4", "1", "2", "3"};
}

QString ReportFileName() {
  return kMultiReportFile;
}

QString TableFileName() {
  return kMultiTableFile;
}

// Each call gives a new window, owned by the caller.
std::unique_ptr<TestedWindow> NewTestedWindow() {
  return std::make_unique<MultiregWindow>();
}
